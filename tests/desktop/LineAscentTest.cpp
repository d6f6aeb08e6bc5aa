// SPDX-License-Identifier: GPL-3.0-or-later
// Two lines of the strip, and a menu's caption, in every script's face: each line's ink
// stays in its own row, however much room a face keeps above its characters.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "drawing/Fonts.h"

namespace zolga {
namespace {

struct Face {
  const char* family;
  const char* sample;  // characters of the script, with a descender where it has them
};

TEST(LineAscent, EveryFacesTwoLinesStayInTheirRows) {
  // The strip's rows at 1x: 18 pixels apart, 16 px type, two of them in 36 pixels.
  constexpr int kSize = 16, kPitch = 18, kRows = 2;
  const Face faces[] = {{"IPAPGothic", "国語をgjy"},     {"Noto Sans CJK SC", "国语gjy"},
                        {"Noto Sans CJK TC", "國語gjy"}, {"Noto Sans CJK KR", "한국어gjy"},
                        {"Noto Sans", "Äußerst gjy"}};
  for (const Face& f : faces) {
    QFont type(QString::fromLatin1(f.family));
    type.setPixelSize(kSize);
    const QFontMetricsF fm(type);
    const QRectF ink = fm.tightBoundingRect(QString::fromUtf8(f.sample));
    const double ascent = desktop::LineAscent(type);
    // The first line's ink begins inside the strip, the last one's ends inside it.
    EXPECT_GE(ascent + ink.top(), -1.0) << f.family;
    EXPECT_LE(ascent + (kRows - 1) * kPitch + ink.bottom(), kRows * kPitch + 1.0) << f.family;
  }
}

}  // namespace
}  // namespace zolga
