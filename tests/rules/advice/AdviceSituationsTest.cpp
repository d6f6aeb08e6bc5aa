// SPDX-License-Identifier: GPL-3.0-or-later
// When the strip says what: each situation of the game, reached through the window's own
// inputs from a small position, shows its own line, and no other situation shows it.
#include <gtest/gtest.h>

#include "AdviceSituations.h"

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

}  // namespace
}  // namespace zolga::test
