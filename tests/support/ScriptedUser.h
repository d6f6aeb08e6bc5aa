// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user who plays by a fixed rule through the window's inputs: develops, trains, hires,
// sells, moves goods, looks countries up, saves, and invades the weakest neighbour it
// can, fighting while it is not outnumbered. Deterministic, so a seeded game replays.
#include <string>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "model/Borders.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/TestGame.h"
#include "support/Ticks.h"
#include "view/Dialogs.h"
#include "view/MapView.h"

namespace zolga::test {

class ScriptedUser {
 public:
  explicit ScriptedUser(TestGame& t) : t_(t) {}

  // One input; false when nothing can move any more.
  bool Step() {
    Game& g = t_.g;
    GameState& s = g.s;
    if (PassSecond(t_) || PassGuard(t_)) return true;
    if (g.ui.frmHEI.open) return Dialog(DialogId::HEI, 0);
    if (g.ui.frmKOME.open) return Dialog(DialogId::KOME, 0);
    if (g.ui.frmINPUT.open) return Dialog(DialogId::INPUT, static_cast<int>(turn_ % 3));
    if (g.ui.frame(fraIKUSA).visible) {
      const Country& a = s.country(s.currentCountry);
      const Country& d = s.country(s.targetCountry);
      const bool attacking = s.phase == phase::AttackerOrder;
      const int order = attacking ? (a.soldiers >= d.soldiers ? 0 : 1) : (d.soldiers * 2 < a.soldiers ? 2 : 0);
      KeyHandler(g, kKeyDigit1 + order);
      return true;
    }
    if (g.ui.okVisible) {
      KeyHandler(g, kKeyEnter);
      return true;
    }
    if (g.ui.frame(fraKAHI).visible) {
      ClickButton(g, fraKAHI, 0);
      return true;
    }
    if (g.ui.frame(fraFILE).visible) {
      ClickButton(g, fraFILE, 0);
      return true;
    }
    switch (s.phase) {
      case phase::Command: return Command();
      case phase::TransportPick: return PickOwnNeighbour();
      case phase::InvadePick: return PickTarget();
      case phase::InfoPick: return Click(static_cast<int>((turn_ * 7) % kCountries), true);
      default: break;
    }
    return TickOn(g);
  }

 private:
  bool Click(int country, bool left) {
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(country)];
    MapMouseDown(t_.g, left, m.x + 4, m.y + 4);
    return true;
  }

  // A menu is shown in the user's turn: at most two commands by a fixed cycle, each
  // submenu used once per visit, then wait for the next turn.
  bool Command() {
    Game& g = t_.g;
    const GameState& s = g.s;
    const long turnId = (static_cast<long>(s.year) * 12 + s.month) * kCountries + s.currentCountry;
    if (turnId != turnId_) {
      turnId_ = turnId;
      actions_ = 0;
    }
    if (g.ui.frame(fraKUNI).visible) {
      ++turn_;
      subActed_ = false;
      if (actions_++ >= 2) {
        ClickButton(g, fraKUNI, 3);
        return true;
      }
      static constexpr int kState[] = {0, 1, 1, 0, 2, 1, 0, 4, 1, 3};
      int pick = kState[turn_ % 10];
      if (pick == 2 && info_++ % 2 == 1) pick = 3;  // look up every other time
      ClickButton(g, fraKUNI, pick);
      return true;
    }
    const bool domestic = g.ui.frame(fraSEIZI).visible;
    if (!domestic && !g.ui.frame(fraGUNZI).visible) return false;
    if (subActed_) {
      ClickButton(g, domestic ? fraSEIZI : fraGUNZI, domestic ? 4 : 3);  // 戻る
      return true;
    }
    subActed_ = true;
    if (domestic) {
      const Country& c = s.current();
      int pick = static_cast<int>(turn_ % 4);  // 0 develop, 1 inspect, 2 transport, 3 sale
      if ((pick == 0 && c.development == 100) || (pick == 1 && c.publicOrder == 100)) pick = 2;
      ClickButton(g, fraSEIZI, pick);
    } else {
      ClickButton(g, fraGUNZI, static_cast<int>(turn_ % 3));  // invade, hire, train
    }
    return true;
  }

  bool PickOwnNeighbour() {
    const GameState& s = t_.g.s;
    for (int j = 0; j < kCountries; ++j)
      if (bordersOf(s.currentCountry, j) && s.country(j).owner == s.playerForce) return Click(j, true);
    return Click(s.currentCountry, false);  // none: cancel
  }

  bool PickTarget() {
    const GameState& s = t_.g.s;
    int best = -1;
    for (int j = 0; j < kCountries; ++j) {
      const Country& c = s.country(j);
      if (!bordersOf(s.currentCountry, j) || c.owner == s.playerForce || c.truceMonths > 0) continue;
      if (best < 0 || c.soldiers < s.country(best).soldiers) best = j;
    }
    if (best >= 0 && s.country(best).soldiers < s.current().soldiers) return Click(best, true);
    return Click(s.currentCountry, false);
  }

  bool Dialog(DialogId d, int row) {
    Game& g = t_.g;
    if (!touched_) {
      touched_ = true;
      if (turn_ % 2 == 0) {
        SliderAll(g, d, row);
      } else {
        SetSliderValue(g, d, row, static_cast<int>(turn_ % 37));
      }
      return true;
    }
    touched_ = false;
    DialogOk(g, d);
    return true;
  }

  TestGame& t_;
  long turn_ = 0;
  long turnId_ = -1;
  int actions_ = 0;
  bool subActed_ = false;
  long info_ = 0;
  bool touched_ = false;
};

}  // namespace zolga::test
