// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"

#include <QByteArray>
#include <QStringList>

#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {

// Named explicitly: fontconfig would otherwise pick whichever CJK face it likes, and
// with it the wrong regional forms of the characters the scripts share. The IPA faces
// hold English's letters but not all of German's and French's („, ‹ ›, the thin blank),
// so those are set in Noto's Latin faces. The Japanese face follows each as a fallback
// for a stray glyph.
struct Faces {
  text::Script script;
  const char* gothic;  // the window's
  const char* mincho;  // the message panel's
};
constexpr Faces kFaces[] = {
    {text::Script::Japanese, "IPAPGothic", "IPAPMincho"},
    {text::Script::SimplifiedChinese, "Noto Sans CJK SC", "Noto Serif CJK SC"},
    {text::Script::TraditionalChinese, "Noto Sans CJK TC", "Noto Serif CJK TC"},
    {text::Script::Korean, "Noto Sans CJK KR", "Noto Serif CJK KR"},
};
constexpr const char* kLatinGothic = "Noto Sans";
constexpr const char* kLatinMincho = "Noto Serif";

const Faces& FacesFor(text::Script script) {
  for (const Faces& f : kFaces)
    if (f.script == script) return f;
  return kFaces[0];
}

QFont Face(const char* family, const char* fallback, int pixelSize, bool bold, bool italic) {
  QFont f(QString::fromUtf8(family));
  QStringList families{QString::fromUtf8(family)};
  if (fallback != family) families << QString::fromUtf8(fallback);
  f.setFamilies(families);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

const char* GothicFamily(const std::string& language) {
  // English keeps the IPA faces it was laid out in.
  if (language == text::kEnglish) return kFaces[0].gothic;
  const text::Script script = text::ScriptOf(language);
  return script == text::Script::Latin ? kLatinGothic : FacesFor(script).gothic;
}

const char* MinchoFamily(const std::string& language) {
  if (language == text::kEnglish) return kFaces[0].mincho;
  const text::Script script = text::ScriptOf(language);
  return script == text::Script::Latin ? kLatinMincho : FacesFor(script).mincho;
}

void KeepLargeTypeBold() {
  qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

QFont GothicFont(int pixelSize, bool bold, bool italic) {
  return Face(GothicFamily(text::CurrentLanguage()), kFaces[0].gothic, pixelSize, bold, italic);
}

QFont MinchoFont(int pixelSize, bool bold) {
  return Face(MinchoFamily(text::CurrentLanguage()), kFaces[0].mincho, pixelSize, bold, false);
}

QFont MessageFont() {
  const bool latin = text::ScriptOf(text::CurrentLanguage()) == text::Script::Latin;
  return MinchoFont(latin ? kLatinMessageFontPx : kMessageFontPx, true);
}

}  // namespace zolga::desktop
