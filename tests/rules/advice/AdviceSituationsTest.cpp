// SPDX-License-Identifier: GPL-3.0-or-later
// When the strip says what: each situation of the game, reached through the window's own
// inputs from a small position, shows its own line, and no other situation shows it.
#include <gtest/gtest.h>

#include <set>

#include "AdviceSituations.h"
#include "commands/Outcomes.h"
#include "model/Scenarios.h"
#include "text/Format.h"

namespace zolga::test {

std::vector<Situation> BattleSituations() {
  return {
      {"the user attacks, neither side can fall", [](Position& f) { f.Battle(0, 1, 5000, 5000); },
       "どちらも10日のうちには倒れず、戦が長引いて攻撃側が撤退します"},
      {"the user attacks, Retreat pointed at",
       [](Position& f) {
         f.Battle(0, 1, 5000, 5000);
         PointAtButton(f.g, fraIKUSA, Retreat);
       },
       "撤退しろ：ここで戦をやめ、残った兵士とともに引き揚げます"},
      // 500 defenders are fewer than ten days of 100: the computer defends on day 1.
      {"the user attacks, the computer defends", [](Position& f) { f.Battle(0, 1, 5000, 500); },
       "1日目（全10日）　守備側は防衛：双方半減、守備側の一撃"},
      {"the user defends, Defend pointed at",
       [](Position& f) {
         f.Battle(1, 0, 300, 250);
         PointAtButton(f.g, fraIKUSA, Defend);
       },
       "防衛しろ：守備側が先に攻め、双方の一撃が半減します"},
      // Fewer attackers than defenders: a wise computer withdraws before the first day.
      {"the user's defence over, OK waiting", [](Position& f) { f.Battle(1, 0, 100, 5000); },
       "ＯＫで次の国の手番に移ります"},
      {"the user's conquest of a general's country",
       [](Position& f) {
         f.Battle(0, 1, 5000, 100);
         f.FightOn();
       },
       "ＯＫで5番国は攻撃側のものになります（兵士0人、国王は無名将軍）"},
      {"the user's leader falls in defence",
       [](Position& f) {
         f.Battle(1, 0, 5000, 1, 1);
         f.FightOn();
       },
       "ＯＫでザンバルの国はすべて攻撃側のものになります"},
      {"the user's leader fallen, OK waiting",
       [](Position& f) {
         f.Battle(1, 0, 5000, 1, 1);
         f.FightOn();
         f.Ok();
       },
       "ＯＫで次へ進みます。我が勢力の国はもうありません"},
      {"a battle of two computer forces", [](Position& f) { f.Battle(1, 2, 5000, 5000); }, ""},
  };
}

namespace {

TEST(AdviceSituations, EachLineShowsInItsOwnSituationAndNoOther) {
  std::vector<std::string> advice;
  std::vector<Situation> rows = StartAndTurnSituations();
  for (Situation& row : BattleSituations()) rows.push_back(std::move(row));
  for (const Situation& row : rows) {
    Position f;
    row.reach(f);
    advice.push_back(f.g.ui.aids.advice);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r].where);
    if (rows[r].line.empty()) {
      EXPECT_EQ(advice[r], "");
      continue;
    }
    EXPECT_NE(advice[r].find(rows[r].line), std::string::npos) << advice[r];
    for (std::size_t o = 0; o < rows.size(); ++o) {
      if (o != r && rows[o].line.find(rows[r].line) == std::string::npos) {
        EXPECT_EQ(advice[o].find(rows[r].line), std::string::npos) << "also in " << rows[o].where << ": " << advice[o];
      }
    }
  }
}

// What the strip says of a command's end of the turn, against what the command does.
TEST(AdviceSituations, ACommandEndsTheTurnWhereTheStripSaysItDoes) {
  struct Row {
    const char* command;
    int state;  // the ruler's button that opens its menu, or -1 for the ruler's own
    FrameId menu;
    int button;
    const char* claim;
    bool ends;
    std::function<void(Position&)> carryOut;
  };
  const Row rows[] = {
      {"land development", 0, fraSEIZI, 0, "（手番終了）", true, [](Position& f) { f.Yes(); }},
      {"city inspection", 0, fraSEIZI, 1, "（手番終了）", true, [](Position& f) { f.Yes(); }},
      {"transport", 0, fraSEIZI, 2, "（手番終了）", true,
       [](Position& f) {
         f.Pick(2);
         f.Yes();
         DialogOk(f.g, DialogId::INPUT);
         f.Yes();
       }},
      {"food sale", 0, fraSEIZI, 3, "（手番は続きます）", false,
       [](Position& f) {
         DialogOk(f.g, DialogId::KOME);
         f.Yes();
       }},
      {"hiring", 1, fraGUNZI, 1, "（手番終了）", true,
       [](Position& f) {
         DialogOk(f.g, DialogId::HEI);
         f.Yes();
       }},
      {"training", 1, fraGUNZI, 2, "（手番終了）", true, [](Position& f) { f.Yes(); }},
      {"information", -1, fraKUNI, 2, "（手番は続きます）", false,
       [](Position& f) {
         f.Pick(3);
         for (int page = 0; page < 4 && f.g.s.phase != phase::Command; ++page) f.Ok();
       }},
      {"waiting", -1, fraKUNI, 3, "手番を終えます", true, [](Position&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    Position f;
    f.Turn();
    if (row.state >= 0) f.Press(fraKUNI, row.state);
    PointAtButton(f.g, row.menu, row.button);
    EXPECT_NE(f.g.ui.aids.advice.find(row.claim), std::string::npos) << f.g.ui.aids.advice;
    f.Press(row.menu, row.button);
    row.carryOut(f);
    if (f.g.ui.okVisible && f.g.s.phase != phase::ResultShown) f.Ok();  // a sale's word
    const bool ended = f.g.s.phase == phase::ResultShown || f.g.s.currentCountry != kHome;
    EXPECT_EQ(ended, row.ends) << "phase " << f.g.s.phase;
    if (!row.ends) {
      EXPECT_EQ(f.g.s.phase, phase::Command);
    }
  }
}

// The scenario menu says "three or four forces": Three Rivals leaves force 3 without a
// country, the others deal the twenty countries among all four.
TEST(AdviceSituations, TheScenarioMenuCountsTheForcesTheScenariosHave) {
  const int forces[] = {4, 4, 4, 3};
  for (std::size_t n = 0; n < Scenarios.size(); ++n) {
    std::set<int> owners;
    for (const ScenarioCountry& c : Scenarios[n].countries) owners.insert(c.owner);
    EXPECT_EQ(static_cast<int>(owners.size()), forces[n]) << "scenario " << n + 1;
  }
}

// The months a truce is told to last are the turns of the country whose turn it is that
// pass before it may invade: the target's own turn, which counts the truce down, comes
// once between two of them. Country 4 (index 3) has nothing to fight with, and every
// other country is the user's, so nothing renews the truce.
TEST(AdviceSituations, ATrucesMonthsAreTheTurnsTheInvaderWaits) {
  for (const int months : {1, 2, 3}) {
    SCOPED_TRACE(months);
    Position f;
    Game& g = f.g;
    f.StartTurnOf(kHome);
    for (Country& c : g.s.countries) c.owner = 0;
    Country& target = f.country(3);
    target.owner = 3;
    target.soldiers = target.gold = target.food = 0;
    target.truceMonths = months;
    for (int waited = 0; waited <= months; ++waited) {
      f.Press(fraKUNI, 1);
      f.Press(fraGUNZI, 0);
      f.Yes();
      f.Hover(3);
      if (waited < months) {
        EXPECT_EQ(g.ui.aids.advice.substr(g.ui.aids.advice.find('\n') + 1),
                  FormatPlain("4番国は休戦中：あと%1$dケ月は侵攻できません", {months - waited}));
      } else {
        EXPECT_EQ(InvasionRefusalOf(g.s, 3), Refusal::kNone);
        EXPECT_EQ(g.ui.aids.advice.find("休戦中"), std::string::npos) << g.ui.aids.advice;
        break;
      }
      f.RightClick();
      f.Press(fraGUNZI, 3);
      f.Press(fraKUNI, 3);
      for (int step = 0; step < 100000 && !(g.s.phase == phase::Command && g.s.currentCountry == kHome); ++step)
        ASSERT_TRUE(WaitingUserStep(f.t));
      ASSERT_EQ(g.s.phase, phase::Command);
      ASSERT_EQ(g.s.currentCountry, kHome);
    }
  }
}

}  // namespace
}  // namespace zolga::test
