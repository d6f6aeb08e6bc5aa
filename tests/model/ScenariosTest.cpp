// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "model/GameState.h"
#include "model/Invariants.h"
#include "model/Scenarios.h"

namespace zolga {
namespace {

// Sets up each of the four scenarios on a fresh GameState and checks the outcome from three sides:
// how the countries are shared among the forces, single known figures, and the fields the set-up
// must leave alone. Scenario and force numbers are zero-based throughout, while kings are hero
// numbers in which force f is led by hero f + 1. CheckInvariants returns an empty string for a
// consistent state, so a failure prints its message.
TEST(Scenarios, CountriesPerForceAndTheirLeaders) {
  const std::array<std::array<int, 4>, 4> perForce = {{{6, 7, 5, 2}, {6, 7, 5, 2}, {6, 8, 5, 1}, {7, 8, 5, 0}}};
  for (int n = 0; n < 4; ++n) {
    GameState s;
    s.month = 0;
    SetUpScenario(s, n);
    std::array<int, 4> count{};
    std::array<bool, 4> leaderRules{};
    for (const Country& c : s.countries) {
      ++count[static_cast<std::size_t>(c.owner)];
      if (c.king == c.owner + 1) leaderRules[static_cast<std::size_t>(c.owner)] = true;
    }
    EXPECT_EQ(count, perForce[static_cast<std::size_t>(n)]) << "scenario " << n + 1;
    for (int f = 0; f < 4; ++f) {
      // A force without countries has nowhere for its leader to rule: in the fourth scenario force
      // 3 holds none and is skipped.
      if (count[static_cast<std::size_t>(f)] > 0) {
        EXPECT_TRUE(leaderRules[static_cast<std::size_t>(f)]) << n << f;
      }
    }
    // No named hero rules twice, and every figure is in range.
    EXPECT_EQ(CheckInvariants(s), "") << "scenario " << n + 1;
  }
}

TEST(Scenarios, CalendarAndSpotChecks) {
  struct Case {
    int n, year, month;
    int country, owner, gold, king;
  } cases[] = {
      {0, 1560, 3, 4, 3, 1500, 6},   // scenario 1, country 4 for force 3
      {1, 1568, 8, 8, 1, 4000, 2},   // scenario 2, country 8 ruled by ロクセイ
      {2, 1578, 1, 15, 3, 1800, 4},  // scenario 3, country 15: フェブロ alone
      {3, 1582, 3, 12, 1, 3000, 16}, // scenario 4, country 12: キャロズ
  };
  for (const Case& c : cases) {
    GameState s;
    SetUpScenario(s, c.n);
    EXPECT_EQ(s.year, c.year);
    EXPECT_EQ(s.month, c.month);
    // The table gives country numbers as the player counts them, while the state is indexed from
    // zero, so country 4 is read at index 3.
    const Country& k = s.country(c.country - 1);
    EXPECT_EQ(k.owner, c.owner);
    EXPECT_EQ(k.gold, c.gold);
    EXPECT_EQ(k.king, c.king);
  }
}

TEST(Scenarios, WritesOnlyItsOwnFields) {
  GameState s;
  s.country(3).truceMonths = 2;
  s.hero(5).experience = 7;
  s.phase = 1;
  s.playerForce = 2;
  SetUpScenario(s, 0);
  EXPECT_EQ(s.country(3).truceMonths, 2);
  EXPECT_EQ(s.hero(5).experience, 7);
  EXPECT_EQ(s.phase, 1);
  EXPECT_EQ(s.playerForce, 2);

  // The snapshot is taken after a valid set-up, so a number outside 0 to 3 must leave the year and
  // gold of scenario 0 standing.
  GameState before = s;
  for (int n : {-1, 4, 99}) {
    SetUpScenario(s, n);
    EXPECT_EQ(s.year, before.year);
    EXPECT_EQ(s.country(0).gold, before.country(0).gold);
  }
}

}  // namespace
}  // namespace zolga
