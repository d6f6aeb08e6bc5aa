// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the computer alone, at every level and in every scenario.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Headless.h"

namespace zolga {
namespace {

struct GameCase {
  int scenario, level;
};

// Scenarios are numbered from 1 in the test name and levels from 0, so {0, 2} becomes
// "scenario1level2".
std::string CaseName(const ::testing::TestParamInfo<GameCase>& p) {
  return "scenario" + std::to_string(p.param.scenario + 1) + "level" + std::to_string(p.param.level);
}

class ComputerOnlyGame : public ::testing::TestWithParam<GameCase> {};

constexpr int kYears = 30;

TEST_P(ComputerOnlyGame, PlaysOnForDecadesKeepingEveryRule) {
  const GameCase c = GetParam();
  test::TestGame t;
  // Scenario * 3 + level runs from 0 to 11, so each case plays with a fixed seed of its own, 20240
  // to 20251.
  test::StartHeadless(t, c.scenario, c.level, 20240 + static_cast<std::uint64_t>(c.scenario * 3 + c.level));
  GameState& s = t.g.s;
  std::array<int, kCountries> startOwner{};
  // Forces owning a country at the start. A force that begins with none must not count as fallen
  // at the end.
  std::array<bool, kForces> inPlay{};
  for (int i = 0; i < kCountries; ++i) {
    startOwner[static_cast<std::size_t>(i)] = s.country(i).owner;
    inPlay[static_cast<std::size_t>(s.country(i).owner)] = true;
  }
  const int endYear = s.year + kYears;
  int conquests = 0;
  int battles = 0;
  std::array<int, kCountries> owner = startOwner;
  // The loop is bounded by game years, not steps, so a step that fails has to end the test at
  // once: the year might never advance again.
  while (s.year < endYear) {
    const int before = s.phase;
    ASSERT_TRUE(test::UnattendedStep(t)) << "stuck in phase " << s.phase << " in " << s.year;
    ASSERT_FALSE(t.g.ui.okVisible);
    // Counted on entering the phase only; a battle that stays in it over several steps still
    // counts once.
    if (s.phase == phase::BattleDeclared && before != phase::BattleDeclared) ++battles;
    // Rules and owners are checked only between turns. A country changing hands twice within one
    // turn adds at most one conquest.
    if (s.phase != phase::NextTurn) continue;
    const std::string broken = CheckInvariants(s);
    ASSERT_EQ(broken, "") << "in " << s.year << "/" << s.month + 1 << " before country " << s.currentCountry + 1;
    for (int i = 0; i < kCountries; ++i) {
      if (s.country(i).owner != owner[static_cast<std::size_t>(i)]) ++conquests;
      owner[static_cast<std::size_t>(i)] = s.country(i).owner;
    }
  }
  EXPECT_TRUE(s.playerDefeated);
  EXPECT_GT(battles, 0);
  EXPECT_GT(conquests, 0);
  int fallen = 0;
  for (int f = 0; f < kForces; ++f) {
    bool owns = false;
    for (const Country& k : s.countries) owns = owns || k.owner == f;
    if (inPlay[static_cast<std::size_t>(f)] && !owns) ++fallen;
  }
  EXPECT_GE(fallen, 1);
  RecordProperty("battles", battles);
  RecordProperty("conquests", conquests);
  RecordProperty("fallen", fallen);
}

std::vector<GameCase> AllCases() {
  std::vector<GameCase> v;
  for (int sc = 0; sc < 4; ++sc)
    for (int lv = 0; lv < 3; ++lv) v.push_back({sc, lv});
  return v;
}

INSTANTIATE_TEST_SUITE_P(All, ComputerOnlyGame, ::testing::ValuesIn(AllCases()), CaseName);

// The same seed plays the same game, turn for turn.
std::vector<std::uint64_t> TurnHashes(int scenario, int level, std::uint64_t seed, int years) {
  test::TestGame t;
  test::StartHeadless(t, scenario, level, seed);
  GameState& s = t.g.s;
  std::vector<std::uint64_t> hashes;
  const int endYear = s.year + years;
  // A failed step also ends the loop, without an error, and leaves a shorter list; the caller has
  // to check the length.
  while (s.year < endYear && test::UnattendedStep(t))
    if (s.phase == phase::NextTurn) hashes.push_back(test::StateHash(s));
  return hashes;
}

TEST(ComputerOnlyGame, ASeededGameIsReproducibleTurnForTurn) {
  for (int level = 0; level < 3; ++level) {
    const std::vector<std::uint64_t> first = TurnHashes(0, level, 77, 10);
    const std::vector<std::uint64_t> second = TurnHashes(0, level, 77, 10);
    // Nine years of 12 months and 20 countries make 2160 turns. Without this floor, two runs stuck
    // at the same early turn would compare equal and pass.
    ASSERT_GE(first.size(), 9u * 12 * 20);
    EXPECT_EQ(first, second) << "level " << level;
    // A different seed has to give a different game; otherwise the equality above would also hold
    // if the seed or the hash had no effect.
    EXPECT_NE(first, TurnHashes(0, level, 78, 10)) << "level " << level;
  }
}

}  // namespace
}  // namespace zolga
