// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand-made 3 x 5 pixel font for the country numbers on the map: at this
// size a drawn font blurs, while fixed pixels stay crisp at 1x.
#include <QColor>
#include <QImage>
#include <QSize>
#include <string_view>

namespace pictures {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kGlyphGap = 1;

// Size of `digits` with its 1-pixel outline on every side.
QSize outlinedTextSize(std::string_view digits);

// True when pixel (x, y) of the outlined text block is a glyph pixel.
bool isGlyphPixel(std::string_view digits, int x, int y);

// Draws `digits` with the outlined block's top left at (left, top): glyph
// pixels in `ink`, every other pixel touching one (also diagonally) in `edge`.
void drawOutlinedText(QImage& image, int left, int top, std::string_view digits, QColor ink,
                      QColor edge);

}  // namespace pictures
