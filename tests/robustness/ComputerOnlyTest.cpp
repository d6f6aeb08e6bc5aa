// SPDX-License-Identifier: GPL-3.0-or-later
// Decades of computer play: the user's force is gone from the start, the computer forces
// fight on, and every turn must leave the game valid.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <tuple>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "model/Invariants.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "router/PhaseTable.h"
#include "support/ComputerOnly.h"
#include "support/Drive.h"

namespace zolga {
namespace {

// Plays long games without a user and checks the game state after each tick. Soak's constructor
// goes through the start-up handlers, removes the user's force and picks the level; Play then
// drives the phase machine until enough months have passed, keeping the tallies the tests read
// afterwards. ZOLGA_SOAK_MONTHS replaces the given number of months when set, and text that is not
// a number counts as 0.
long MonthsToPlay(long fallback) {
  if (const char* n = std::getenv("ZOLGA_SOAK_MONTHS")) return std::atol(n);
  return fallback;
}

struct Soak {
  test::TestGame t;
  // Refers into t, so t must be declared first.
  Game& g = t.g;
  long months = 0;
  long turns = 0;
  int ownerChanges = 0;

  // A new game with force `userForce`, which is then wiped out before the first turn.
  Soak(int scenario, int level, int userForce, std::uint64_t seed) {
    // Seeding comes before the start-up, so draws made there from this generator also depend on
    // the seed.
    t.random.fallback.seed(seed);
    FormLoad(g);
    ClickButton(g, fraMODE, 0);
    ClickButton(g, fraSENA, scenario);
    g.s.proposedForce = userForce;
    g.s.phase = phase::AnswerForce;
    AnswerForce(g, 0);
    // The remainder wraps the next force round to 0 when userForce is the last one.
    test::WipeOutForce(g.s, userForce, (userForce + 1) % kForces);
    SelectLevel(g, level);
  }

  // Plays until `until` months have passed, checking the rules after every step.
  void Play(long until) {
    std::array<int, kCountries> owners{};
    for (int i = 0; i < kCountries; ++i) owners[static_cast<std::size_t>(i)] = g.s.country(i).owner;
    int lastMonth = g.s.month;
    while (months < until) {
      ASSERT_FALSE(g.ui.okVisible) << "the computer alone never waits for OK";
      // While PassSecond returns true the loop starts over without a tick. Once it returns false a
      // tick must be able to advance the game, so a stalled phase fails here instead of looping
      // for ever.
      if (test::PassSecond(t)) continue;
      ASSERT_TRUE(TickWouldAdvance(g)) << "stuck in phase " << g.s.phase;
      // AutoTick may change the phase, so it is saved first; a turn is counted when the tick began
      // in NextTurn.
      const int before = g.s.phase;
      AutoTick(g);
      if (before == phase::NextTurn) ++turns;
      ASSERT_EQ(CheckInvariants(g.s), "") << "month " << months << " phase " << g.s.phase;
      ASSERT_TRUE(phase::IsKnown(g.s.phase));
      if (g.s.month != lastMonth) {
        ++months;
        lastMonth = g.s.month;
        // Owners are compared only when the month changes. A country that goes from force 2 to 5
        // and back within one month adds nothing.
        for (int i = 0; i < kCountries; ++i) {
          int& o = owners[static_cast<std::size_t>(i)];
          if (o != g.s.country(i).owner) ++ownerChanges;
          o = g.s.country(i).owner;
        }
      }
    }
  }
};

class ComputerOnly : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ComputerOnly, DecadesOfPlayKeepEveryRule) {
  const auto [scenario, level] = GetParam();
  // Three levels per scenario give each combination its own seed, from 100 for (0, 0) to 111 for
  // (3, 2).
  Soak soak(scenario, level, 0, static_cast<std::uint64_t>(100 + scenario * 3 + level));
  soak.Play(MonthsToPlay(10'000));
  EXPECT_TRUE(soak.g.s.playerDefeated);
  EXPECT_GT(soak.ownerChanges, 0) << "countries should change hands";
}

INSTANTIATE_TEST_SUITE_P(AllScenariosAndLevels, ComputerOnly,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(0, 1, 2)));

TEST(ComputerOnlyLong, KingsReachTheExperienceLimitAndTheGameGoesOn) {
  // A setting of 2000 gives 10000 months here; unset, zero or negative gives 50000.
  const long months = MonthsToPlay(0) > 0 ? MonthsToPlay(0) * 5 : 50'000;
  Soak soak(0, 0, 1, 7);
  soak.Play(months);
  int atLimit = 0, best = 0;
  // Hero 0 is left out of both tallies.
  for (int h = 1; h < kRosterSize; ++h) {
    atLimit += soak.g.s.hero(h).experience == kExperienceLimit ? 1 : 0;
    best = std::max<int>(best, soak.g.s.hero(h).experience);
  }
  std::string kings;
  for (const Country& c : soak.g.s.countries) kings += std::to_string(c.king) + " ";
  std::cout << months << " months, " << soak.turns << " turns, " << atLimit << " heroes at the limit, best "
            << best << ", kings " << kings << "\n";
  EXPECT_GT(atLimit, 0);
}

}  // namespace
}  // namespace zolga
