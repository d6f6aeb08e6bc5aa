// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "model/GameState.h"
#include "model/NumberText.h"
#include "model/World.h"

namespace zolga {
namespace {

// Checks the fixed tables and small rules of the world model against figures worked out by hand.
// Faces lie in 64-pixel cells, ten to a row, so face 16 is in column 6 of row 1, at (384, 64). The
// other tests cover colours, marker spacing, number text and the cap on experience.
TEST(World, FacesLieInTheirCells) {
  EXPECT_EQ(faceOrigin(0), (Point{0, 0}));
  EXPECT_EQ(faceOrigin(9), (Point{576, 0}));
  EXPECT_EQ(faceOrigin(10), (Point{0, 64}));
  EXPECT_EQ(faceOrigin(16), (Point{384, 64}));
}

TEST(World, ForceColoursComeFromTheirCodes) {
  const std::uint32_t expected[] = {0xFF00FF, 0x0000FF, 0xFF0000, 0x808080};
  const int codes[] = {13, 9, 12, 8};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(forceColourCode(f), codes[f]);
    EXPECT_EQ(forceColour(f), expected[f]);
  }
}

TEST(World, MarkerSquaresKeepTheirDistance) {
  for (int a = 0; a < kCountries; ++a)
    for (int b = a + 1; b < kCountries; ++b) {
      // The larger of the two axis distances counts, so 25 apart on one axis is enough, while 24
      // on both fails.
      const MarkerPos p = MarkerTable[static_cast<std::size_t>(a)];
      const MarkerPos q = MarkerTable[static_cast<std::size_t>(b)];
      EXPECT_GE(std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)), 25) << a + 1 << " " << b + 1;
    }
}

TEST(NumberForm, BlankBeforeNonNegativeMinusBeforeNegative) {
  EXPECT_EQ(Num(0), " 0");
  EXPECT_EQ(Num(500), " 500");
  EXPECT_EQ(Num(-3), "-3");
}

TEST(Experience, RisesStopAtTheSixteenBitLimitAndNeverForTheNamelessGeneral) {
  GameState s;
  s.hero(3).experience = 32766;
  // 32766 + 2 would be 32768, one more than a signed 16-bit number holds, so the rise is cut to
  // 32767.
  RaiseExperience(s, 3, 2);
  EXPECT_EQ(s.hero(3).experience, 32767);
  RaiseExperience(s, 3, 1);
  EXPECT_EQ(s.hero(3).experience, 32767);
  RaiseExperience(s, 0, 2);
  EXPECT_EQ(s.hero(0).experience, 0);
}

}  // namespace
}  // namespace zolga
