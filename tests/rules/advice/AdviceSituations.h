// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The situations of the strip's table: a small position for each, reached through the
// window's own inputs, and the line it alone shows.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "rules/battle/BattleSetup.h"
#include "rules/commands/UserTurnFixture.h"
#include "support/Drive.h"

namespace zolga::test {

// A game of its own for each situation, so that nothing of one (a typed digit, a pointed
// button) lingers into the next.
struct Position : test::UserTurn {
  std::string saves;  // a folder made for the autosave, removed with the position
  ~Position() override {
    if (!saves.empty()) std::filesystem::remove_all(saves);
  }
  void TestBody() override {}
  void Title() {
    g.s = GameState{};
    g.ui = MakeStartupDisplay();
    FormLoad(g);
    RefreshAdvice(g);
  }
  void HeroPick() {
    Title();
    Press(fraMODE, 0);
    Press(fraSENA, 0);
  }
  void Turn() { StartTurnOf(test::kHome); }
  void Hover(int c) {
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(c)];
    MapMouseMove(g, m.x + 4, m.y + 4);
  }
  // Button `button` of the menu that button `state` of the ruler's menu opens, pointed at.
  void PointAt(int state, FrameId menu, int button) {
    Press(fraKUNI, state);
    PointAtButton(g, menu, button);
  }
  void DestinationPick() {
    Turn();
    Press(fraKUNI, 0);
    Press(fraSEIZI, 2);
  }
  void TransportTo(int c, bool swap) {
    DestinationPick();
    Pick(c);
    swap ? Yes() : No();
    DialogOk(g, DialogId::INPUT);
  }
  void InvadePick() {
    Turn();
    Press(fraKUNI, 1);
    Press(fraGUNZI, 0);
    Yes();
  }
  // Country 4 attacks country 5, each ruled by a general (hero 5 of combat 60 against
  // hero 9 of combat 20), the attacker's training 40: it strikes 100 a day.
  void Battle(int attackerOwner, int defenderOwner, int attackers, int defenders, int defendingKing = 9) {
    test::SetUpWorld(g, 1, 0);
    country(19).owner = 0;
    test::SetUpSides(g.s, {3, attackerOwner, 5, attackers, 40}, {4, defenderOwner, defendingKing, defenders, 0});
    g.s.hero(5).combat = 60;
    g.s.hero(9).combat = 20;
    StartBattle(g);
    ClickOk(g);
  }
  void FightOn() {
    for (int day = 0; day < 10 && g.ui.frame(fraIKUSA).visible; ++day) Press(fraIKUSA, Fight);
  }
};

struct Situation {
  const char* where;
  std::function<void(Position&)> reach;
  // The line only this situation shows ("" for a strip left blank); a situation whose own
  // line holds another's may show that one too.
  std::string line;
};

// The title, the new game and the user's own turn; the battles.
std::vector<Situation> StartAndTurnSituations();
std::vector<Situation> BattleSituations();

}  // namespace zolga::test
