// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler and battle frames: the layout the game copies faces into, pixel
// for pixel, and a centred label on each strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "assets.h"

namespace {

constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kOrange = 0xFF8040;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kYellow = 0xFFFF00;

struct Strip {
  int left;
  int right;
  unsigned colour;
};
constexpr Strip kStrips[] = {{1, 62, kRed}, {67, 128, kYellow}};
constexpr int kStripTop = 64;
constexpr int kStripBottom = 78;

class FramePicture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { frame_ = loadAsset(GetParam()); }
  unsigned at(int x, int y) const { return rgbAt(frame_, x, y); }
  QImage frame_;
};

TEST_P(FramePicture, IsOneHundredThirtyByEighty) {
  EXPECT_EQ(frame_.width(), 130);
  EXPECT_EQ(frame_.height(), 80);
}

// What every pixel outside the label strips must be: outline and separators
// black, panels white, the bar orange.
unsigned expectedOutsideStrips(int x, int y) {
  if (x == 0 || x == 129 || y == 0 || y == 79) return kBlack;
  if (x == 64 || x == 65) return kOrange;
  if (x == 63 || x == 66 || y == 63) return kBlack;
  return kWhite;
}

TEST_P(FramePicture, OutlinePanelsAndBarArePixelExact) {
  ASSERT_EQ(frame_.width(), 130);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 130; ++x) {
      const bool inStrip = y >= kStripTop && y <= kStripBottom &&
                           ((x >= 1 && x <= 62) || (x >= 67 && x <= 128));
      if (!inStrip) {
        ASSERT_EQ(at(x, y), expectedOutsideStrips(x, y)) << "(" << x << ", " << y << ")";
      }
    }
}

// The strip colour shows everywhere but under the text, and the text sits in
// the middle of its strip.
TEST_P(FramePicture, EachStripCarriesACentredLabel) {
  ASSERT_EQ(frame_.width(), 130);
  for (const Strip& s : kStrips) {
    int minX = 999, maxX = -1, minY = 999, maxY = -1, text = 0;
    for (int y = kStripTop; y <= kStripBottom; ++y)
      for (int x = s.left; x <= s.right; ++x) {
        if (at(x, y) == s.colour) continue;
        ++text;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    ASSERT_GE(text, 30) << "strip at x " << s.left << " has no label";
    EXPECT_GT(minX, s.left + 3) << "label touches the strip's left end";
    EXPECT_LT(maxX, s.right - 3) << "label touches the strip's right end";
    EXPECT_LE(std::abs((minX + maxX) - (s.left + s.right)), 3) << "label off centre";
    EXPECT_LE(std::abs((minY + maxY) - (kStripTop + kStripBottom)), 3) << "label off centre";
    EXPECT_GE(maxY - minY + 1, 8) << "label too small to read";
  }
}

// The letters are whole pixels of one ink on the strip, with no blend of the two.
TEST_P(FramePicture, TheLabelsAreInkAndStripOnly) {
  ASSERT_EQ(frame_.width(), 130);
  for (const Strip& s : kStrips) {
    const unsigned ink = s.colour == kRed ? kWhite : kBlack;
    for (int y = kStripTop; y <= kStripBottom; ++y)
      for (int x = s.left; x <= s.right; ++x) {
        const unsigned c = at(x, y);
        ASSERT_TRUE(c == s.colour || c == ink) << std::hex << c << " at (" << std::dec << x << ", " << y << ")";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePicture,
                         ::testing::Values("ruler_frame.png", "battle_frame.png", "ruler_frame_en.png",
                                           "battle_frame_en.png", "ruler_frame_zh_CN.png", "battle_frame_zh_CN.png",
                                           "ruler_frame_zh_TW.png", "battle_frame_zh_TW.png", "ruler_frame_ko.png",
                                           "battle_frame_ko.png", "ruler_frame_de.png", "battle_frame_de.png",
                                           "ruler_frame_fr.png", "battle_frame_fr.png"));

int differingLabelPixels(const char* a, const char* b) {
  const QImage first = loadAsset(a);
  const QImage second = loadAsset(b);
  int differing = 0;
  for (int y = kStripTop; y <= kStripBottom; ++y)
    for (int x = 0; x < 130; ++x)
      if (rgbAt(first, x, y) != rgbAt(second, x, y)) ++differing;
  return differing;
}

// Each pair must carry different words: a frame copied under the other's name, or an
// English frame left with the Japanese labels, fails here.
TEST(FramePictures, EveryFrameCarriesItsOwnLabels) {
  const std::pair<const char*, const char*> pairs[] = {
      {"ruler_frame.png", "battle_frame.png"},
      {"ruler_frame_en.png", "battle_frame_en.png"},
      {"ruler_frame.png", "ruler_frame_en.png"},
      {"battle_frame.png", "battle_frame_en.png"},
      // Each further language's two frames differ, and neither is the English one.
      {"ruler_frame_zh_CN.png", "battle_frame_zh_CN.png"},
      {"ruler_frame_zh_TW.png", "battle_frame_zh_TW.png"},
      {"ruler_frame_ko.png", "battle_frame_ko.png"},
      {"ruler_frame_de.png", "battle_frame_de.png"},
      {"ruler_frame_fr.png", "battle_frame_fr.png"},
      {"ruler_frame_zh_CN.png", "ruler_frame_en.png"},
      {"ruler_frame_ko.png", "ruler_frame_en.png"},
      {"ruler_frame_de.png", "ruler_frame_en.png"},
      {"ruler_frame_fr.png", "ruler_frame_en.png"},
      {"battle_frame_zh_TW.png", "battle_frame_en.png"},
      {"battle_frame_ko.png", "battle_frame_en.png"},
      {"battle_frame_de.png", "battle_frame_en.png"},
      {"battle_frame_fr.png", "battle_frame_en.png"},
  };
  for (const auto& [a, b] : pairs) EXPECT_GT(differingLabelPixels(a, b), 40) << a << " and " << b;
  // The Traditional king (國王) is not the Simplified one (国王): one character apart,
  // the high king (大王) the same.
  EXPECT_GT(differingLabelPixels("ruler_frame_zh_CN.png", "ruler_frame_zh_TW.png"), 10);
}

}  // namespace
