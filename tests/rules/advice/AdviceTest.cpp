// SPDX-License-Identifier: GPL-3.0-or-later
// The strip's words in a few phases, reached through the window's own inputs.
#include <gtest/gtest.h>

#include <string>

#include "battle/Battle.h"
#include "model/Names.h"
#include "rules/battle/BattleSetup.h"
#include "rules/commands/UserTurnFixture.h"
#include "support/Drive.h"
#include "text/Format.h"

namespace zolga {
namespace {

bool Says(const Game& g, const std::string& words) { return g.ui.aids.advice.find(words) != std::string::npos; }

struct NewGame : ::testing::Test {
  test::TestGame t;
  Game& g = t.g;
  void SetUp() override {
    FormLoad(g);
    RefreshAdvice(g);  // as the window does after the load
  }
  void Type(const std::string& keys) {
    for (char c : keys) KeyHandler(g, c == '\n' ? kKeyEnter : kKeyDigit0 + (c - '0'));
  }
};

TEST_F(NewGame, TheTitleTellsTheNewGameAndTheLanguageKey) {
  EXPECT_EQ(
      g.ui.aids.advice,
      "はじめから：シナリオと英雄を選んで新しいゲームを始めます\nF6：ゲームの言語を選びます（Language）");
}

TEST_F(NewGame, EachModeButtonIsTold) {
  g.ui.frame(fraMODE).buttons[kContinueButton].visible = true;  // as with an autosave
  const std::string told[] = {"はじめから：", "データロード：", "続きから："};
  for (int button = 0; button < 3; ++button) {
    PointAtButton(g, fraMODE, button);
    EXPECT_EQ(g.ui.aids.advice.rfind(told[button], 0), 0u) << button << ": " << g.ui.aids.advice;
  }
}

TEST_F(NewGame, AScenarioPointedAtTellsWhoHoldsWhatAndHowHardItIs) {
  ClickButton(g, fraMODE, 0);
  PointAtButton(g, fraSENA, 0);
  // Force 0 holds six countries with 11400 soldiers; force 3 two with 4000, a ninth of all.
  EXPECT_TRUE(Says(g, FormatPlain("序ゾルガ（%1$d年%2$d月）　国数：ザンバル%3$d、", {1560, 4, 6}))) << g.ui.aids.advice;
  EXPECT_TRUE(Says(g, FormatPlain("兵士：ザンバル%1$d（易しい）、", {11400}))) << g.ui.aids.advice;
  EXPECT_TRUE(Says(g, FormatPlain("フェブロ%1$d（難しい）", {4000}))) << g.ui.aids.advice;
  // The fourth scenario leaves force 3 without a country: it is not offered.
  PointAtButton(g, fraSENA, 3);
  EXPECT_FALSE(Says(g, "フェブロ")) << g.ui.aids.advice;
}

TEST_F(NewGame, TheHeroPickNamesTheForceUnderThePointer) {
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 0);
  // Before a country is pointed at, the key that marks the forces.
  EXPECT_EQ(g.ui.aids.advice,
            "勢力の国をクリックするか、その番号を入力してください\nF5：勢力ごとに形の違う印を付け、色に頼らずに見分けます");
  const MarkerPos m = MarkerTable[4];
  MapMouseMove(g, m.x + 4, m.y + 4);
  EXPECT_TRUE(Says(g, FormatPlain("ザンバル：%1$dか国（1、2、3、5、6、7番国）　兵士%2$d人", {6, 11400}))) << g.ui.aids.advice;
}

TEST_F(NewGame, EachLevelIsToldWhereItIsPointedAt) {
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 0);
  test::ClickCountry(g, 4);
  ClickButton(g, fraKAHI, 0);
  ASSERT_TRUE(g.ui.frame(fraLV).visible);
  for (const auto& [level, opening] : {std::pair{0, "賢くない："}, std::pair{1, "賢い："}, std::pair{2, "英雄："}}) {
    PointAtButton(g, fraLV, level);
    EXPECT_EQ(g.ui.aids.advice.rfind(opening, 0), 0u) << g.ui.aids.advice;
  }
}

// A number typed in the hero pick: its first digit, and a whole number that names no country.
struct Typed {
  const char* keys;
  std::string words;
};

TEST_F(NewGame, ATypedNumberIsShownAndOneOfNoCountryIsSaidSo) {
  const Typed rows[] = {
      {"2", FormatPlain("入力中の番号%1$d：Enterで%1$d番国に決まります（続けて二桁目も入力できます）", {2})},
      {"25", FormatPlain("%1$d番国はありません", {25})},
      {"0\n", FormatPlain("%1$d番国はありません", {0})},
      {"99", FormatPlain("%1$d番国はありません", {99})},
  };
  for (const Typed& row : rows) {
    SCOPED_TRACE(row.keys);
    SetUp();
    ClickButton(g, fraMODE, 0);
    ClickButton(g, fraSENA, 0);
    Type(row.keys);
    EXPECT_TRUE(Says(g, row.words)) << g.ui.aids.advice;
    EXPECT_EQ(g.s.phase, phase::PickForce);
  }
  // The word goes with the next key.
  Type("1");
  EXPECT_FALSE(Says(g, "はありません")) << g.ui.aids.advice;
}

TEST_F(NewGame, TheStripIsWordedAgainOnlyWhenWhatItTellsChanges) {
  g.ui.aids.advice = "unchanged";
  RefreshAdvice(g);
  MapMouseMove(g, 0, 0);  // at the title the map tells nothing
  EXPECT_EQ(g.ui.aids.advice, "unchanged");
  PointAtButton(g, fraMODE, 1);
  EXPECT_EQ(g.ui.aids.advice, "データロード：ファイルに記録したゲームを続けます");
}

// The user's country 4 attacks the computer's country 5 with hero 5 against hero 9.
struct Battle : ::testing::Test {
  test::TestGame t;
  Game& g = t.g;
  void SetUp() override {
    test::SetUpWorld(g, 1, 0);
    g.s.country(19).owner = 0;
  }
  void Open(int ownerA, int ownerD, int soldiersA, int soldiersD) {
    test::SetUpSides(g.s, {3, ownerA, 5, soldiersA, 40}, {4, ownerD, 9, soldiersD, 0});
    g.s.hero(5).combat = 60;
    g.s.hero(9).combat = 20;
    StartBattle(g);
    ClickOk(g);
  }
};

TEST_F(Battle, TheAttackersDayTellsTheDayTheStrikesAndTheForecast) {
  Open(0, 1, 5000, 5000);
  ASSERT_EQ(g.s.phase, phase::AttackerOrder);
  // 60 + 40 = 100 a day; the defender 20 + 40 + 20r with r below 1: 60 to 79.
  EXPECT_EQ(g.ui.aids.advice, FormatPlain("%1$d日目（全10日）　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d", {1, 100, 60, 79}) +
                                  "\nどちらも10日のうちには倒れず、戦が長引いて攻撃側が撤退します");
  PointAtButton(g, fraIKUSA, Retreat);
  EXPECT_TRUE(Says(g, "撤退しろ：")) << g.ui.aids.advice;
  ClickButton(g, fraIKUSA, Fight);
  EXPECT_TRUE(Says(g, FormatPlain("%1$d日目（全10日）", {2}))) << g.ui.aids.advice;
}

TEST_F(Battle, TheDefendersDayTellsWhatDefendingDoes) {
  // A general of the top level fights on while he outnumbers the defender.
  g.s.aiLevel = 2;
  Open(1, 0, 300, 250);
  ASSERT_EQ(g.s.phase, phase::DefenderOrder);
  // 100 a day against 250: the defender falls on day 3 if it fights every day.
  EXPECT_TRUE(Says(g, FormatPlain("見通し：%1$d日目に守備側が陥落", {3}))) << g.ui.aids.advice;
  PointAtButton(g, fraIKUSA, Defend);
  // Halved, 50 a day: day 5; the defender's 30 to 39 never bring the attacker below it.
  EXPECT_TRUE(
      Says(g, FormatPlain("防衛しろ：守備側が先に攻め、双方の一撃が半減します（攻撃側%1$d　守備側%2$d～%3$d）", {50, 30, 39})))
      << g.ui.aids.advice;
  EXPECT_TRUE(Says(g, FormatPlain("見通し：%1$d日目に守備側が陥落", {5}))) << g.ui.aids.advice;
}

// After the fall, the OK that settles the conquest says what passes to the attacker: the
// country alone, or every country of a fallen leader's force.
TEST_F(Battle, TheConquestTellsWhatPassesBeforeOk) {
  struct Row {
    int defendingKing;
    bool leader;
  };
  for (const Row row : {Row{9, false}, Row{2, true}}) {
    SetUp();
    test::SetUpSides(g.s, {3, 0, 5, 5000, 40}, {4, 1, row.defendingKing, 100, 0});
    g.s.hero(5).combat = 60;
    StartBattle(g);
    ClickOk(g);
    for (int day = 0; day < 10 && g.s.phase == phase::AttackerOrder; ++day) ClickButton(g, fraIKUSA, Fight);
    ASSERT_EQ(g.s.phase, phase::Settlement) << row.defendingKing;
    const std::string told = row.leader ? FormatPlain("ＯＫで%1$sの国はすべて攻撃側のものになります", {HeroName(g.s, 2)})
                                        : "ＯＫで5番国は攻撃側のものになります（兵士0人、国王は無名将軍）";
    EXPECT_EQ(g.ui.aids.advice, told) << row.defendingKing;
  }
}

TEST(MonthEnd, TheHarvestStaysOnTheStripUntilThePlayerActs) {
  test::TestGame t;
  Game& g = t.g;
  test::StartNewGame(t, 0, 4, 1);
  // Wait through the turns until a month end brings the harvest.
  for (int step = 0; step < 20000 && g.chronicle.incomes() == 0; ++step) ASSERT_TRUE(test::WaitingUserStep(t));
  ASSERT_GT(g.chronicle.incomes(), 0u);
  EXPECT_TRUE(Says(g, g.chronicle.latestIncome())) << g.ui.aids.advice;
  while (!g.ui.okVisible && g.s.phase != phase::Command) ASSERT_TRUE(test::UnattendedStep(t));
  EXPECT_TRUE(Says(g, g.chronicle.latestIncome())) << g.ui.aids.advice;
  if (g.ui.okVisible) {
    ClickOk(g);
  } else {
    ClickButton(g, fraKUNI, 0);
  }
  EXPECT_FALSE(Says(g, g.chronicle.latestIncome())) << g.ui.aids.advice;
}

// The month's income waits on the strip's second line until the player acts, but the
// button he points at meanwhile is told instead, and the income comes back after it.
struct IncomeOnTheStrip : test::UserTurn {};

TEST_F(IncomeOnTheStrip, GivesWayToEachPointedButtonAndComesBack) {
  const std::string income = "income of the month";
  RefreshAdvice(g, true);  // the player has acted since the turn began
  g.chronicle.addIncome(g.s.year, g.s.month, "the harvest", income);
  RefreshAdvice(g);
  ASSERT_TRUE(Says(g, income)) << g.ui.aids.advice;
  const std::string unpointed = g.ui.aids.advice;
  for (const auto& [frame, button] : {std::pair{fraKUNI, 0}, std::pair{fraKUNI, 4}}) {
    PointAtButton(g, frame, button);
    EXPECT_FALSE(Says(g, income)) << button << ": " << g.ui.aids.advice;
    EXPECT_NE(g.ui.aids.advice, unpointed) << button;
    PointAtButton(g, frame, -1);
    EXPECT_EQ(g.ui.aids.advice, unpointed) << button;
  }
}

}  // namespace
}  // namespace zolga
