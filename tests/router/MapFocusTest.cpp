// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus on the map: it starts where the game waits for a pick, moves along
// the borders with the arrows and through the numbers with Tab, and picks as a click does.
#include <gtest/gtest.h>

#include "router/Input.h"
#include "router/MapFocus.h"
#include "support/Drive.h"

namespace zolga {
namespace {

struct Toward {
  int from;  // country index
  int dx, dy;
  int to;  // -1: no neighbour lies that way
};

TEST(MapFocus, AnArrowGoesToTheNeighbourLyingThatWay) {
  test::TestGame t;
  test::StartNewGame(t, 0, 0, 0);
  // Country 2's marker is at (79, 61); its neighbours 1 (31, 21), 3 (135, 45), 4 (127, 85)
  // and 14 (55, 93). Country 1 borders only 2, down and to the right of it.
  const Toward rows[] = {
      {1, 1, 0, 2},  {1, 0, 1, 13}, {1, -1, 0, 0}, {1, 0, -1, 0},
      {0, 1, 0, 1},  {0, 0, 1, 1},  {0, -1, 0, -1}, {0, 0, -1, -1},
  };
  for (const Toward& r : rows)
    EXPECT_EQ(NeighbourToward(t.g, r.from, r.dx, r.dy), r.to) << r.from << " (" << r.dx << "," << r.dy << ")";
}

class PickByFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    FormLoad(g);
    ClickButton(g, fraMODE, 0);
    ClickButton(g, fraSENA, 0);
    ASSERT_EQ(g.s.phase, phase::PickForce);
  }
  test::TestGame t;
  Game& g = t.g;
};

TEST_F(PickByFocus, StartsAtTheFirstCountryAndMovesByArrowsAndTab) {
  EXPECT_EQ(g.ui.aids.mapFocus, 0);
  KeyHandler(g, kKeyRight);
  EXPECT_EQ(g.ui.aids.mapFocus, 1);
  // The label and the strip tell of it as of a country pointed at.
  EXPECT_EQ(g.s.pickedCountry, 1);
  KeyHandler(g, kKeyTab);
  EXPECT_EQ(g.ui.aids.mapFocus, 2);
  KeyHandler(g, kKeyBackTab);
  KeyHandler(g, kKeyBackTab);
  EXPECT_EQ(g.ui.aids.mapFocus, 0);
  KeyHandler(g, kKeyBackTab);
  EXPECT_EQ(g.ui.aids.mapFocus, kCountries - 1);
  // No neighbour that way: the focus stays.
  KeyHandler(g, kKeyTab);
  KeyHandler(g, kKeyLeft);
  EXPECT_EQ(g.ui.aids.mapFocus, 0);
}

TEST_F(PickByFocus, EnterAndSpacePickAsAClickOnTheMarker) {
  for (int key : {kKeyEnter, kKeySpace}) {
    SetUp();
    KeyHandler(g, kKeyRight);
    KeyHandler(g, key);
    EXPECT_EQ(g.s.phase, phase::AnswerForce) << key;
    EXPECT_EQ(g.s.proposedForce, g.s.country(1).owner) << key;
    // The question takes the keys now: the map has no focus.
    EXPECT_EQ(g.ui.aids.mapFocus, -1);
    KeyHandler(g, kKeyRight);
    EXPECT_EQ(g.ui.aids.mapFocus, -1);
    ClickButton(g, fraKAHI, 1);  // 否: back to the pick
    ASSERT_EQ(g.s.phase, phase::PickForce);
  }
}

TEST_F(PickByFocus, DigitsKeepTheirMeaning) {
  KeyHandler(g, kKeyRight);
  // "1" then Enter is country 1, whatever holds the focus.
  KeyHandler(g, kKeyDigit1);
  KeyHandler(g, kKeyEnter);
  EXPECT_EQ(g.s.phase, phase::AnswerForce);
  EXPECT_EQ(g.s.proposedForce, g.s.country(0).owner);
}

TEST(MapFocusInATurn, TheActingCountryHoldsItWhereAnInvasionIsPicked) {
  test::TestGame t;
  test::StartNewGame(t, 0, 0, 0);
  Game& g = t.g;
  while (g.s.phase != phase::Command && test::WaitingUserStep(t)) {
  }
  ASSERT_EQ(g.s.phase, phase::Command);
  // A menu takes the keys: no focus on the map.
  EXPECT_EQ(g.ui.aids.mapFocus, -1);
  KeyHandler(g, kKeyRight);
  EXPECT_EQ(g.ui.aids.mapFocus, -1);
  g.s.country(1).owner = 1;
  g.s.country(1).truceMonths = 0;
  ClickButton(g, fraKUNI, 1);  // 軍事
  ClickButton(g, fraGUNZI, 0);  // 侵攻
  ClickButton(g, fraKAHI, 0);   // its food
  ASSERT_EQ(g.s.phase, phase::InvadePick);
  EXPECT_EQ(g.ui.aids.mapFocus, g.s.currentCountry);
}

}  // namespace
}  // namespace zolga
