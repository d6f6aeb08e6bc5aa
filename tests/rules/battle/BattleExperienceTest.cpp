// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "battle/Battle.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/battle/BattleSetup.h"
#include "support/CaseName.h"

namespace zolga {
namespace {

// Every outcome, reached as in play, gives both kings 2 experience; hero 0 never gains.
struct OutcomeCase {
  const char* what;
  bool userAttacks;
  // Sizes that steer the battle to its outcome: 5 against 9000 is wiped out by the first strikes,
  // 9999 against 9999 outlasts the ten days.
  int soldiersA, soldiersD;
  // Runs after the OK that opens day one. It is empty for the computer's retreat, because that
  // battle is already over by then.
  std::function<void(test::TestGame&)> fight;
  // Null for the conquest, whose text names the defending king, so the test builds it from the
  // roster.
  const char* message;  // with the attacking king ミトラス (5), the defending one as the row says
};

// Ten days end a battle at the latest, so the bound of 20 is not reached in a sound run; it turns
// an endless battle into a failure instead of a hang.
void PressUntilOver(test::TestGame& t, int order) {
  for (int i = 0; i < 20 && t.g.ui.frame(fraIKUSA).visible; ++i) ClickButton(t.g, fraIKUSA, order);
}

const OutcomeCase kOutcomes[] = {
    {"retreat on day one", true, 500, 500, [](test::TestGame& t) { ClickButton(t.g, fraIKUSA, Retreat); },
     "攻撃側のミトラスは撤退しました"},
    {"routed", true, 5, 9000, [](test::TestGame& t) { PressUntilOver(t, Fight); },
     "攻撃側のミトラスは兵士を失い、撤退しました"},
    {"conquered", true, 9000, 5, [](test::TestGame& t) { PressUntilOver(t, Fight); }, nullptr},
    {"stalemate", true, 9999, 9999, [](test::TestGame& t) { PressUntilOver(t, Fight); },
     "戦が長引いたため、攻撃側のミトラスは撤退しました"},
    {"computer retreat on day one", false, 10, 500, [](test::TestGame&) {}, "攻撃側のミトラスは撤退しました"},
};

class BattleExperience : public ::testing::TestWithParam<std::tuple<OutcomeCase, int>> {};

TEST_P(BattleExperience, BothKingsGainTwoAtEveryOutcome) {
  const auto& [c, defendingKing] = GetParam();
  SCOPED_TRACE(c.what);
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 1, 0);
  // The user attacks from index 3, or defends index 3 against a computer attack from index 4.
  if (c.userAttacks) {
    test::SetUpSides(s, {3, 0, 5, c.soldiersA}, {4, 1, defendingKing, c.soldiersD});
  } else {
    test::SetUpSides(s, {4, 1, 5, c.soldiersA}, {3, 0, defendingKing, c.soldiersD});
  }
  // Unequal, non-zero starts show that 2 is added and not set: 7 becomes 9 and 40 becomes 42.
  s.hero(5).experience = 7;
  s.hero(9).experience = 40;
  StartBattle(g);
  ClickOk(g);
  c.fight(t);

  EXPECT_TRUE(g.ui.okVisible);
  EXPECT_EQ(s.hero(5).experience, 9);
  // With hero 0 defending, hero 9 takes no part and must stay at 40.
  EXPECT_EQ(s.hero(9).experience, defendingKing == 9 ? 42 : 40);
  EXPECT_EQ(s.hero(0).experience, 0);
  if (c.message) {
    EXPECT_EQ(g.ui.lblMES.text, c.message);
  } else {
    EXPECT_EQ(g.ui.lblMES.text, "守備側の" + s.hero(defendingKing).name + "は討ち取られ、国は攻撃側に奪われました");
    // The experience checked above is thus already given before the settlement hands the country
    // over.
    EXPECT_EQ(s.phase, phase::Settlement);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BattleExperience,
                         ::testing::Combine(::testing::ValuesIn(kOutcomes), ::testing::Values(0, 9)),
                         [](const ::testing::TestParamInfo<std::tuple<OutcomeCase, int>>& p) {
                           // Each outcome runs with two defending kings, and gtest wants unique
                           // names, so the king is part of the name.
                           return test::CaseName(std::get<0>(p.param).what) + "_defendingKing" +
                                  std::to_string(std::get<1>(p.param));
                         });

TEST(BattleExperience, ComputerBattleRaisesBothKingsToo) {
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 1, 0);
  // Gives the user's force land away from the fight, so that both sides are computer forces.
  s.country(0).owner = 0;
  test::SetUpSides(s, {3, 2, 11, 50}, {4, 1, 9, 60});  // fewer soldiers: retreat at level 1
  StartBattle(g);
  // The pause holds the battle back; once it has run out, a single tick decides it.
  test::RunOutWait(t);
  AutoTick(g);
  EXPECT_EQ(g.ui.lblMES.text, "攻撃側のグラムトは撤退しました");
  EXPECT_EQ(s.phase, phase::TurnOver);
  EXPECT_EQ(s.hero(11).experience, 2);
  EXPECT_EQ(s.hero(9).experience, 2);
}

}  // namespace
}  // namespace zolga
