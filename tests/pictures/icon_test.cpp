// SPDX-License-Identifier: GPL-3.0-or-later
// The game icon: the window's 32 x 32 one in the sixteen game colours, and
// the larger desktop sizes of the same design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets.h"
#include "model/World.h"

namespace {

struct IconCase {
  const char* file;
  int size;
};

constexpr IconCase kIcons[] = {{"icon_32.png", 32},   {"icon_48.png", 48},  {"icon_64.png", 64},
                               {"icon_128.png", 128}, {"icon_256.png", 256}};

TEST(GameIcon, EverySizeIsSquareAndOfItsSize) {
  for (const IconCase& icon : kIcons) {
    const QImage image = loadAsset(icon.file);
    EXPECT_EQ(image.width(), icon.size) << icon.file;
    EXPECT_EQ(image.height(), icon.size) << icon.file;
  }
}

TEST(GameIcon, TheWindowIconUsesOnlyTheSixteenColours) {
  const QImage icon = loadAsset("icon_32.png");
  ASSERT_EQ(icon.width(), 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      ASSERT_TRUE(isOpaque(icon, x, y));
      const unsigned c = rgbAt(icon, x, y);
      EXPECT_NE(std::find(zolga::ColourPalette16.begin(), zolga::ColourPalette16.end(), c),
                zolga::ColourPalette16.end())
          << "(" << x << ", " << y << ")";
    }
}

// The same design: each larger icon shrunk to 32 x 32 matches the small one
// in most pixels.
TEST(GameIcon, LargerSizesShowTheSameDesign) {
  const QImage small = loadAsset("icon_32.png");
  for (const IconCase& icon : kIcons) {
    const QImage large = loadAsset(icon.file).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int close = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QColor a = QColor::fromRgb(small.pixel(x, y));
        const QColor b = QColor::fromRgb(large.pixel(x, y));
        const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                      std::abs(a.blue() - b.blue());
        if (d < 120) ++close;
      }
    EXPECT_GT(close, 32 * 32 * 8 / 10) << icon.file;
  }
}

}  // namespace
