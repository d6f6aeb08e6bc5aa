// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Random.h"
#include "battle/Battle.h"
#include "router/Input.h"
#include "rules/battle/BattleSetup.h"
#include "support/CaseName.h"

namespace zolga {
namespace {

// One day of fighting with a known draw. The user attacks from index 3 with hero 5 and
// the computer defends index 4 with hero 9; their combat and experience come from the row.
struct DayCase {
  const char* what;
  int order;
  int combatA, experienceA, combatD, experienceD;
  int training;  // the attacking country's; the defender's is always 90 and must not count
  int soldiersA, soldiersD;
  double r;
  int leftA, leftD;
  int phaseAfter;
};

const DayCase kDays[] = {
    // Fight: floor(52.5 + 30) = 82 hits the defender, floor(40.7 + 30 + 10) = 80 the attacker.
    {"fight, full strikes", Fight, 50, 25, 40, 7, 30, 500, 1000, 0.5, 420, 918, phase::AttackerOrder},
    // 40.3 + 30 + 0.8 = 71.1: the tenth of experience and the draw add up past a whole number.
    {"fight, unrounded experience", Fight, 50, 0, 40, 3, 30, 500, 1000, 0.04, 429, 920, phase::AttackerOrder},
    {"fight, strike capped by the attacker's soldiers", Fight, 50, 25, 0, 0, 30, 60, 1000, 0.0, 30, 940,
     phase::AttackerOrder},
    {"fight, last soldier strikes in full", Fight, 50, 25, 40, 7, 30, 500, 1, 0.5, 420, 0, phase::Settlement},
    {"fight, both wiped out is a rout", Fight, 50, 25, 40, 7, 30, 50, 40, 0.5, 0, 0, phase::ResultShown},
    {"fight, no power and no training", Fight, 0, 0, 0, 0, 0, 500, 1000, 0.999, 481, 1000, phase::AttackerOrder},
    {"retreat from the defender counts as fight", Retreat, 50, 25, 40, 7, 30, 500, 1000, 0.5, 420, 918,
     phase::AttackerOrder},
    // Defend: floor((41.3 + 30 + 0.8) / 2) = 36 first, then floor(82.5 / 2) = 41.
    {"defend, both halved", Defend, 50, 25, 41, 3, 30, 500, 1000, 0.04, 464, 959, phase::AttackerOrder},
    {"defend, halved strike capped by what is left", Defend, 50, 25, 41, 3, 30, 60, 1000, 0.04, 24, 976,
     phase::AttackerOrder},
    {"defend, wiped-out attacker strikes no more", Defend, 50, 25, 41, 3, 30, 36, 1000, 0.04, 0, 1000,
     phase::ResultShown},
    // The generator's largest draw, just below 1: 20r stays below 20, so a whole power
    // plus training gains 19 at most. 40 + 20 + 19 = 79; the attacker's 0 + 20 = 20.
    {"fight, the largest draw stays below the next whole strike", Fight, 0, 0, 40, 0, 20, 500, 1000, kLargestDraw, 421,
     980, phase::AttackerOrder},
    // 100 + 48 + 19 = 167, never 168; the attacker strikes 48.
    {"fight, the largest draw against a strong king", Fight, 0, 0, 100, 0, 48, 500, 1000, kLargestDraw, 333, 952,
     phase::AttackerOrder},
    // floor(167.99… / 2) = 83 first, then the attacker's floor(48 / 2) = 24.
    {"defend, the largest draw halved", Defend, 0, 0, 100, 0, 48, 500, 1000, kLargestDraw, 417, 976,
     phase::AttackerOrder},
    // A half from experience: 40.5 + 20 + 19.99… = 80.49…, which does reach 80.
    {"fight, the largest draw with half a point", Fight, 0, 0, 40, 5, 20, 500, 1000, kLargestDraw, 420, 980,
     phase::AttackerOrder},
};

class BattleDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(BattleDay, TakesTheLossesOfTheDay) {
  const DayCase& c = GetParam();
  SCOPED_TRACE(c.what);
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 1, 0);
  test::SetUpSides(s, {3, 0, 5, c.soldiersA, c.training}, {4, 1, 9, c.soldiersD, 90});
  s.hero(5).combat = c.combatA;
  s.hero(5).experience = static_cast<std::int16_t>(c.experienceA);
  s.hero(9).combat = c.combatD;
  s.hero(9).experience = static_cast<std::int16_t>(c.experienceD);
  s.battleDay = 1;
  s.phase = phase::DefenderOrder;
  t.random.queued = {c.r};

  ResolveBattleDay(g, c.order);

  EXPECT_EQ(s.country(3).soldiers, c.leftA);
  EXPECT_EQ(s.country(4).soldiers, c.leftD);
  EXPECT_EQ(t.random.draws, 1);
  EXPECT_EQ(s.phase, c.phaseAfter);
  if (c.phaseAfter == phase::AttackerOrder) {
    EXPECT_EQ(s.battleDay, 2);
    EXPECT_TRUE(g.ui.frame(fraIKUSA).visible);
    EXPECT_FALSE(g.ui.okVisible);
  } else {
    EXPECT_TRUE(g.ui.okVisible);
    EXPECT_EQ(s.country(4).owner, 1);  // nothing changes hands before the settlement
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BattleDay, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<DayCase>& p) { return test::CaseName(p.param.what); });

TEST(BattleDay, BothSidesWipedOutIsARoutAndTheDefenderKeepsTheCountry) {
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 1, 0);
  test::SetUpSides(s, {3, 0, 5, 50, 30}, {4, 1, 9, 40});
  s.battleDay = 1;
  t.random.queued = {0.5};
  ResolveBattleDay(g, Fight);
  EXPECT_EQ(g.ui.lblMES.text, "攻撃側のミトラスは兵士を失い、撤退しました");
  ClickOk(g);
  EXPECT_EQ(s.country(4).owner, 1);
  EXPECT_EQ(s.country(4).king, 9);
  EXPECT_EQ(s.phase, phase::NextTurn);
}

// Ten undecided days: ten draws, then the stalemate; day 11 is never fought.
TEST(BattleDay, TenUndecidedDaysEndInAStalemate) {
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 1, 0);
  test::SetUpSides(s, {3, 0, 7, 9999}, {4, 1, 13, 9999});  // ベルネク against ヌゥ
  s.aiLevel = 0;
  StartBattle(g);
  ClickOk(g);
  for (int day = 1; day <= 10; ++day) {
    ASSERT_EQ(s.phase, phase::AttackerOrder) << "day " << day;
    EXPECT_EQ(g.ui.lblMES.text.substr(0, g.ui.lblMES.text.find('\r')), "＜ " + std::to_string(day) + "日目＞");
    KeyHandler(g, 49);
  }
  EXPECT_EQ(t.random.draws, 10);
  EXPECT_EQ(s.battleDay, 11);
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_EQ(g.ui.lblMES.text, "戦が長引いたため、攻撃側のベルネクは撤退しました");
  EXPECT_GT(s.country(3).soldiers, 0);
  EXPECT_GT(s.country(4).soldiers, 0);
}

}  // namespace
}  // namespace zolga
