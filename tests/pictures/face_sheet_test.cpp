// SPDX-License-Identifier: GPL-3.0-or-later
// The face sheet: seventeen distinct portraits in their cells, the other
// cells blank, the force leaders in their force's colour.
#include <gtest/gtest.h>

#include <set>

#include "assets.h"
#include "model/World.h"

namespace {

// Loads the face sheet once, shares it read-only among the tests and compares pixels cell by cell.
// Cells below kRosterSize hold the heroes' faces and the rest, up to this count of 10 x 7, are
// blank. The tests address pixels by cell and offset, which at() turns into sheet coordinates
// through faceOrigin, so they follow the game's own layout.
constexpr int kCells = 70;

class FaceSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = new QImage(loadAsset("faces.png")); }
  static void TearDownTestSuite() {
    delete sheet_;
    sheet_ = nullptr;
  }
  static const QImage& sheet() { return *sheet_; }
  static unsigned at(int cell, int x, int y) {
    const zolga::Point o = zolga::faceOrigin(cell);
    return rgbAt(sheet(), o.x + x, o.y + y);
  }
  // Colours are compared without alpha, so pixels that differ only in transparency count as one.
  static std::set<unsigned> coloursOf(int cell) {
    std::set<unsigned> colours;
    for (int y = 0; y < zolga::kFaceSize; ++y)
      for (int x = 0; x < zolga::kFaceSize; ++x) colours.insert(at(cell, x, y));
    return colours;
  }

 private:
  static QImage* sheet_;
};

QImage* FaceSheet::sheet_ = nullptr;

TEST_F(FaceSheet, HoldsTenBySevenCells) {
  EXPECT_EQ(sheet().width(), 10 * zolga::kFaceSize);
  EXPECT_EQ(sheet().height(), 7 * zolga::kFaceSize);
}

TEST_F(FaceSheet, CellsWithoutAHeroAreBlankInOneColour) {
  // The first blank cell sets the reference, so the blank cells must match each other and not
  // merely be uniform.
  const unsigned blank = at(zolga::kRosterSize, 0, 0);
  for (int cell = zolga::kRosterSize; cell < kCells; ++cell) {
    const std::set<unsigned> colours = coloursOf(cell);
    ASSERT_EQ(colours.size(), 1u) << "cell " << cell;
    EXPECT_EQ(*colours.begin(), blank) << "cell " << cell;
  }
}

TEST_F(FaceSheet, EveryHeroHasADrawnFace) {
  for (int h = 0; h < zolga::kRosterSize; ++h) EXPECT_GE(coloursOf(h).size(), 10u) << "hero " << h;
}

// Recognisable at a glance: any two faces differ in a good share of their
// pixels, not in a detail.
TEST_F(FaceSheet, NoTwoFacesAreAlike) {
  for (int a = 0; a < zolga::kRosterSize; ++a)
    for (int b = a + 1; b < zolga::kRosterSize; ++b) {
      int differing = 0;
      for (int y = 0; y < zolga::kFaceSize; ++y)
        for (int x = 0; x < zolga::kFaceSize; ++x)
          if (at(a, x, y) != at(b, x, y)) ++differing;
      EXPECT_GT(differing, zolga::kFaceSize * zolga::kFaceSize / 4) << "heroes " << a << " and " << b;
    }
}

TEST_F(FaceSheet, EachForceLeaderWearsHisForcesColour) {
  for (int f = 0; f < zolga::kForces; ++f) {
    const unsigned colour = zolga::forceColour(f);
    int pixels = 0;
    for (int y = 0; y < zolga::kFaceSize; ++y)
      for (int x = 0; x < zolga::kFaceSize; ++x)
        if (at(f + 1, x, y) == colour) ++pixels;
    EXPECT_GE(pixels, 100) << "leader of force " << f;
  }
}

}  // namespace
