// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games the computer plays alone: the user's force is gone before the first turn. Used by
// the tests, the soak and the benchmarks alike.
#include <cstdint>

#include "base/Game.h"
#include "base/Phases.h"
#include "flow/Calendar.h"
#include "model/Scenarios.h"

namespace zolga::test {

// Every country of `force` passes to `heir`; the fallen force's leader leaves its throne.
inline void WipeOutForce(GameState& s, int force, int heir) {
  for (Country& c : s.countries) {
    if (c.owner != force) continue;
    c.owner = heir;
    if (c.king == force + 1) c.king = 0;
  }
}

// After FormLoad: scenario `scenario` at `level`, the user playing `userForce`, whose lands
// go to `heir`; the first country's turn is due.
inline void StartComputerOnlyGame(Game& g, int scenario, int level, int userForce, int heir) {
  GameState& s = g.s;
  SetUpScenario(s, scenario);
  WipeOutForce(s, userForce, heir);
  s.playerForce = userForce;
  s.aiLevel = static_cast<std::int16_t>(level);
  s.currentCountry = 0;
  s.phase = phase::NextTurn;
  RefreshMap(g);
}

}  // namespace zolga::test
