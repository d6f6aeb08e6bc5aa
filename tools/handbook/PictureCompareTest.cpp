// SPDX-License-Identifier: GPL-3.0-or-later
// The freshness check's comparison: a figure drawn with one digit changed is stale, the
// same picture is not, and a shade up to kShade on any pixel is forgiven.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>

#include "PictureCompare.h"
#include "drawing/Fonts.h"

namespace zolga::handbook {
namespace {

const QRect kLine(10, 20, 200, 24);

// A strip of the ruler's panel: white type on black, in the game's own face.
QImage Panel(const char* text, int background = 0) {
  QImage img(236, 64, QImage::Format_RGB32);
  img.fill(QColor(background, background, background));
  QPainter p(&img);
  p.setFont(desktop::GothicFont(16));
  p.setPen(Qt::white);
  p.drawText(kLine, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(text));
  return img;
}

TEST(PictureCompare, AStaleFigureFailsAndAShadeDoesNot) {
  struct Row {
    const char* name;
    QImage fresh;
    QImage committed;
    bool stale;
  };
  const Row rows[] = {
      {"the same figures", Panel("金1000　食糧8000"), Panel("金1000　食糧8000"), false},
      {"one digit changed", Panel("金1000　食糧8000"), Panel("金1001　食糧8000"), true},
      {"one word changed", Panel("兵士1200人"), Panel("兵士1200名"), true},
      {"every pixel a shade lighter", Panel("金1000", kShade), Panel("金1000"), false},
      {"every pixel a shade and one more", Panel("金1000", kShade + 1), Panel("金1000"), true},
  };
  for (const Row& r : rows) {
    const PictureDifference d = Difference(r.fresh, r.committed);
    EXPECT_TRUE(d.sameSize) << r.name;
    EXPECT_EQ(d.off > 0, r.stale) << r.name << ": " << d.off << " pixels off";
  }
  // The stale digit is found where it was drawn.
  const PictureDifference digit = Difference(Panel("金1000　食糧8000"), Panel("金1001　食糧8000"));
  EXPECT_TRUE(kLine.contains(digit.where)) << digit.where.x() << "," << digit.where.y();
}

TEST(PictureCompare, APictureOfAnotherSizeIsStale) {
  EXPECT_FALSE(Difference(Panel("金1000"), Panel("金1000").copy(0, 0, 200, 64)).sameSize);
}

}  // namespace
}  // namespace zolga::handbook

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
