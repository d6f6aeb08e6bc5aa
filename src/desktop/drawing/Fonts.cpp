// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Fonts.h"

#include <QByteArray>
#include <QStringList>

#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// Named explicitly: fontconfig would otherwise pick whichever CJK face it likes.
QFont Face(const char* family, int pixelSize, bool bold, bool italic) {
  QFont f(QString::fromLatin1(family));
  f.setFamilies(QStringList{QString::fromLatin1(family)});
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}
}  // namespace

void KeepLargeTypeBold() {
  // An environment variable holds for the whole process, so this reaches beyond the fonts made
  // here.
  qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

QFont GothicFont(int pixelSize, bool bold, bool italic) { return Face("IPAPGothic", pixelSize, bold, italic); }
QFont MinchoFont(int pixelSize, bool bold) { return Face("IPAPMincho", pixelSize, bold, false); }

// The language is asked at each call, so a font fetched earlier keeps its size when the language
// changes: 27 pixels for Japanese, 25 otherwise.
QFont MessageFont() { return MinchoFont(text::SpeaksJapanese() ? kMessageFontPx : kLatinMessageFontPx, true); }

}  // namespace zolga::desktop
