// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game the computer plays alone: the user's force has lost everything before the
// first turn, so no prompt or OK is ever shown and the tick and the clock drive it all.
#include <cstdint>
#include <string>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "model/Invariants.h"
#include "model/Scenarios.h"
#include "router/PhaseMachine.h"
#include "support/ComputerOnly.h"
#include "support/TestGame.h"
#include "support/Ticks.h"

namespace zolga::test {

// Scenario 0 to 3 at the given level. The user plays force 3, whose countries (if any)
// are handed to force 2 before the start, with the nameless general as king in place
// of hero 4.
inline void StartHeadless(TestGame& t, int scenario, int level, std::uint64_t seed) {
  Game& g = t.g;
  FormLoad(g);
  t.random.fallback.seed(seed);
  StartComputerOnlyGame(g, scenario, level, 3, 2);
}

// A digest of everything a turn can change.
inline std::uint64_t StateHash(const GameState& s) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](long long v) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 1099511628211ull;
  };
  for (const Country& c : s.countries)
    for (long long v : {c.owner, c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training, c.king,
                        static_cast<int>(c.truceMonths)})
      mix(v);
  for (int k = 0; k < kRosterSize; ++k) mix(s.hero(k).experience);
  for (long long v : {s.year, s.month, s.currentCountry, static_cast<int>(s.targetCountry), s.phase}) mix(v);
  return h;
}

}  // namespace zolga::test
