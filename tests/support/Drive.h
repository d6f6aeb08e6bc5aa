// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a game as a patient user would: wait out the pauses, press OK, fight every
// battle day, and end each own turn with "時機を待つ".
#include <functional>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/TestGame.h"
#include "support/Ticks.h"
#include "view/MapView.h"

namespace zolga::test {

// A left click in the middle of country c's marker.
inline void ClickCountry(Game& g, int c) {
  const MarkerPos m = MarkerTable[static_cast<std::size_t>(c)];
  MapMouseDown(g, true, m.x + 4, m.y + 4);
}

// Starts a new game from the title with the force that owns `country`.
inline void StartNewGame(TestGame& t, int scenario, int country, int level) {
  Game& g = t.g;
  FormLoad(g);
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, scenario);
  ClickCountry(g, country);
  ClickButton(g, fraKAHI, 0);
  ClickButton(g, fraLV, level);
}

// A new game of the first scenario for force 0 at level 1, up to country 1's turn, the
// user's, at the ruler prompt.
inline void ToTheFirstTurn(TestGame& t) {
  StartNewGame(t, 0, 0, 1);
  RunOutWait(t);
  AutoTick(t.g);
}

// One step of a user who only waits. Returns false when nothing can move any more.
inline bool WaitingUserStep(TestGame& t) {
  Game& g = t.g;
  if (PassSecond(t) || PassGuard(t)) return true;
  if (g.ui.frame(fraIKUSA).visible) {
    // Fight when defending; retreat at once when, somehow, attacking.
    ClickButton(g, fraIKUSA, g.s.phase == phase::AttackerOrder ? 1 : 0);
    return true;
  }
  if (g.ui.okVisible) {
    ClickOk(g);
    return true;
  }
  if (g.s.phase == phase::Command) {
    ClickButton(g, fraKUNI, 3);
    return true;
  }
  return TickOn(g);
}

}  // namespace zolga::test
