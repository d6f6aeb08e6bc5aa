// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's faces, a gothic for the window and a mincho (or serif) for the message
// panel, chosen for the script of the language in use: IPA P Gothic and IPA P Mincho for
// Japanese, Noto Sans and IPA P Mincho (Noto Serif behind it) for the Latin languages,
// Noto Sans and Serif CJK SC, TC or KR for Chinese and Korean.
// Sizes are the game's point sizes at 96 dots per inch, given in pixels so that the
// layout does not move with the screen's reported resolution (high-DPI screens scale
// the pixels, and the glyphs are rendered at the finer resolution).
#include <QFont>
#include <string>

namespace zolga::desktop {

inline constexpr int kWindowFontPx = 16;    // 12 point
inline constexpr int kNumberFontPx = 19;    // 14.25 point
inline constexpr int kScenarioFontPx = 13;  // 9.75 point
inline constexpr int kMessageFontPx = 27;   // 20.25 point
// The message panel's type in a language of Latin letters: their descenders and quote
// marks need more room between the lines than the Japanese glyphs, and the lines are
// longer, so the type is a little smaller (18.75 point) to keep the panel's five lines.
inline constexpr int kLatinMessageFontPx = 25;
// Chinese and Korean likewise: Noto CJK's characters fill more of their em box than the
// IPA faces' kana, and Hangul's syllables fill it whole, so at the Japanese size the
// fifth line's ink passes the panel's foot and the lines touch.
inline constexpr int kCjkMessageFontPx = 25;
// ... and set at the Japanese pitch, clear of the line above.
inline constexpr int kCjkMessagePitchPx = 27;

// The message panel's type for the language in use.
QFont MessageFont();

// Call before the application starts. The faces have no bold cut, so Qt emboldens them,
// but by default only below 64 device pixels: the grown window's large type (the message
// panel at 3x) would lose its bold.
void KeepLargeTypeBold();

// The families for a language code.
const char* GothicFamily(const std::string& language);
const char* MinchoFamily(const std::string& language);

QFont GothicFont(int pixelSize, bool bold = false, bool italic = false);

// How far above its baseline a line of `type` stands in the game's layout: the face's own
// ascent, but no more than the Japanese faces' (0.88 of the type's size). Noto CJK keeps
// more room above its characters, which would push a line down into the one below.
double LineAscent(const QFont& type);
QFont MinchoFont(int pixelSize, bool bold = false);

// The type the Latin quote marks ‘ ’ “ ” of a line in `type` are drawn in: `type` itself,
// but Noto Serif where `type` is the IPA mincho of a Latin language, whose marks are wide
// with a gap after them.
QFont QuoteMarksFont(const QFont& type);

}  // namespace zolga::desktop
