// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game of the first scenario in which force 0, the user's, has the turn of one of
// its countries, driven through the window's own inputs.
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "flow/Calendar.h"
#include "flow/StartUp.h"
#include "model/Scenarios.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/TestGame.h"
#include "view/Dialogs.h"
#include "view/MapView.h"

namespace zolga::test {

// Countries of the first scenario by index: force 0 holds 0, 1, 2, 4, 5 and 6;
// 3 belongs to force 3 and borders 1 and 4; 7 belongs to force 1 and borders 4.
inline constexpr int kHome = 4;        // "5番国", king ザンバル (hero 1)
inline constexpr int kOwnNeighbour = 2;
inline constexpr int kOwnFar = 0;
inline constexpr int kEnemyNeighbour = 3;
inline constexpr int kEnemyFar = 10;

struct UserTurn : ::testing::Test {
  TestGame t;
  Game& g = t.g;

  void SetUp() override { StartTurnOf(kHome); }

  // The turn of country c of the user's force, as the tick starts it.
  void StartTurnOf(int c) {
    g.s = GameState{};
    g.ui = MakeStartupDisplay();
    FormLoad(g);
    SetUpScenario(g.s, 0);
    g.s.playerForce = 0;
    g.s.aiLevel = 1;
    RefreshMap(g);
    g.s.currentCountry = c;
    g.s.phase = phase::NextTurn;
    AutoTick(g);
    ASSERT_EQ(g.s.phase, phase::Command);
  }

  Country& here() { return g.s.current(); }
  Country& country(int i) { return g.s.country(i); }
  Hero& kingHere() { return g.s.hero(here().king); }
  const std::string& message() const { return g.ui.lblMES.text; }

  void Press(FrameId f, int index) { ClickButton(g, f, index); }
  void Yes() { ClickButton(g, fraKAHI, 0); }
  void No() { ClickButton(g, fraKAHI, 1); }
  void Ok() { ClickOk(g); }
  // A left click in the middle of country c's marker.
  void Pick(int c) {
    const Country& k = g.s.country(c);
    MapMouseDown(g, true, k.markerX + 4, k.markerY + 4);
  }
  void RightClick() { MapMouseDown(g, false, 5, 5); }

  bool Shown(FrameId f) const { return g.ui.frame(f).visible; }
  bool NoMenuShown() const {
    for (FrameId f : kMenuGroup)
      if (g.ui.frame(f).visible) return false;
    return true;
  }
};

}  // namespace zolga::test
