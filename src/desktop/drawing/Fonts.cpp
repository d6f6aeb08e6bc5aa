// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {

// Named explicitly: fontconfig would otherwise pick whichever CJK face it likes, and
// with it the wrong regional forms of the characters the scripts share. The Latin
// languages' message panel keeps the IPA mincho the English layout was made in, whose
// letters include German's and French's accents and fit the panel's pitch; the few marks
// it lacks („, ‹ ›, the thin blank) come from Noto Serif behind it. The window's type is
// Noto Sans: IPA draws the quote marks ‘ ’ “ ” wide, with a gap after ("d’ abord").
struct Faces {
  text::Script script;
  const char* gothic;  // the window's
  const char* mincho;  // the message panel's
  const char* gothicBehind;  // where a glyph the first lacks is taken from
  const char* minchoBehind;
};
constexpr Faces kFaces[] = {
    {text::Script::Japanese, "IPAPGothic", "IPAPMincho", "IPAPGothic", "IPAPMincho"},
    {text::Script::Latin, "Noto Sans", "IPAPMincho", "IPAPGothic", "Noto Serif"},
    {text::Script::SimplifiedChinese, "Noto Sans CJK SC", "Noto Serif CJK SC", "IPAPGothic", "IPAPMincho"},
    {text::Script::TraditionalChinese, "Noto Sans CJK TC", "Noto Serif CJK TC", "IPAPGothic", "IPAPMincho"},
    {text::Script::Korean, "Noto Sans CJK KR", "Noto Serif CJK KR", "IPAPGothic", "IPAPMincho"},
};

const Faces& FacesFor(const std::string& language) {
  const text::Script script = text::ScriptOf(language);
  for (const Faces& f : kFaces)
    if (f.script == script) return f;
  return kFaces[0];
}

QFont Face(const char* family, const char* behind, int pixelSize, bool bold, bool italic) {
  QFont f(QString::fromUtf8(family));
  QStringList families{QString::fromUtf8(family)};
  if (std::string_view(behind) != family) families << QString::fromUtf8(behind);
  f.setFamilies(families);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

const char* GothicFamily(const std::string& language) { return FacesFor(language).gothic; }
const char* MinchoFamily(const std::string& language) { return FacesFor(language).mincho; }

void KeepLargeTypeBold() {
  // An environment variable holds for the whole process, so this reaches beyond the fonts made
  // here.
  qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

double LineAscent(const QFont& type) {
  constexpr double kJapaneseAscent = 0.88;
  const double ascent = QFontMetricsF(type).ascent();
  return type.pixelSize() > 0 ? std::min(ascent, kJapaneseAscent * type.pixelSize()) : ascent;
}

QFont GothicFont(int pixelSize, bool bold, bool italic) {
  const Faces& f = FacesFor(text::CurrentLanguage());
  return Face(f.gothic, f.gothicBehind, pixelSize, bold, italic);
}

QFont MinchoFont(int pixelSize, bool bold) {
  const Faces& f = FacesFor(text::CurrentLanguage());
  return Face(f.mincho, f.minchoBehind, pixelSize, bold, false);
}

QFont QuoteMarksFont(const QFont& type) {
  const Faces& f = FacesFor(text::CurrentLanguage());
  if (f.script != text::Script::Latin || type.families().value(0) != QLatin1String(f.mincho)) return type;
  QFont marks = type;
  marks.setFamilies({QString::fromUtf8(f.minchoBehind)});
  return marks;
}

QFont MessageFont() {
  switch (text::ScriptOf(text::CurrentLanguage())) {
    case text::Script::Japanese: return MinchoFont(kMessageFontPx, true);
    case text::Script::Latin: return MinchoFont(kLatinMessageFontPx, true);
    default: return MinchoFont(kCjkMessageFontPx, true);
  }
}

}  // namespace zolga::desktop
