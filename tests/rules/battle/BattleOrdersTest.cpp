// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "battle/BattleRules.h"
#include "router/Input.h"
#include "rules/battle/BattleSetup.h"

namespace zolga {
namespace {

constexpr int kKey1 = 49, kKey2 = 50, kKey3 = 51, kPad1 = 97, kPad2 = 98, kPad3 = 99;

// The computer attacker's order, by level, king and the two armies.
struct AttackerCase {
  int level, king, soldiersA, soldiersD;
  BattleOrder expected;
};

const AttackerCase kAttackers[] = {
    {0, 9, 99, 100, Retreat}, {0, 9, 100, 100, Fight}, {0, 9, 101, 100, Fight},
    {1, 1, 99, 100, Retreat}, {1, 1, 100, 100, Fight}, {1, 1, 101, 100, Fight},
    // Level 2: a leader needs 1500 soldiers whatever the defender has ...
    {2, 1, 1499, 100, Retreat}, {2, 4, 1499, 1, Retreat}, {2, 1, 1500, 9999, Fight},
    // ... his generals and the nameless one also fight when they outnumber the defender.
    {2, 0, 101, 100, Fight}, {2, 5, 101, 100, Fight}, {2, 16, 100, 100, Retreat}, {2, 0, 99, 100, Retreat},
    {2, 0, 1500, 9999, Fight},
};

TEST(ComputerOrders, AttackerFightsOrRetreatsByTheThresholds) {
  for (const AttackerCase& c : kAttackers) {
    GameState s;
    test::SetUpWorld(s, 1, 0);
    test::SetUpSides(s, {3, 1, c.king, c.soldiersA}, {4, 2, 9, c.soldiersD});
    s.aiLevel = static_cast<std::int16_t>(c.level);
    EXPECT_EQ(ComputerAttackerOrder(s), c.expected)
        << "level " << c.level << " king " << c.king << " soldiers " << c.soldiersA << " vs " << c.soldiersD;
  }
}

// The computer defender defends while it has fewer soldiers than the attacker's full strike
// times the days still to come, (11 - day) x s.
struct DefenderCase {
  int combatA, experienceA, trainingA, day, soldiersD;
  BattleOrder expected;
};

const DefenderCase kDefenders[] = {
    // s = floor(50 + 2.5 + 30) = 82.
    {50, 25, 30, 10, 81, Defend}, {50, 25, 30, 10, 82, Fight}, {50, 25, 30, 1, 819, Defend},
    {50, 25, 30, 1, 820, Fight},  {50, 25, 30, 5, 491, Defend}, {50, 25, 30, 5, 492, Fight},
    // s = floor(80.9) = 80: the strike is rounded down before it is weighed.
    {50, 9, 30, 10, 79, Defend}, {50, 9, 30, 10, 80, Fight},
    // s = 0: nothing is ever fewer than nothing.
    {0, 0, 0, 1, 0, Fight}, {0, 0, 0, 10, 0, Fight},
};

TEST(ComputerOrders, DefenderDefendsAgainstTheStrikesStillToCome) {
  for (int level = 0; level <= 2; ++level) {
    for (const DefenderCase& c : kDefenders) {
      GameState s;
      test::SetUpWorld(s, 1, 0);
      test::SetUpSides(s, {3, 1, 5, 5000, c.trainingA}, {4, 2, 9, c.soldiersD, 77});
      s.aiLevel = static_cast<std::int16_t>(level);
      s.hero(5).combat = c.combatA;
      s.hero(5).experience = static_cast<std::int16_t>(c.experienceA);
      s.battleDay = c.day;
      EXPECT_EQ(ComputerDefenderOrder(s), c.expected)
          << "level " << level << " day " << c.day << " soldiers " << c.soldiersD << " combat " << c.combatA;
    }
  }
}

class UserBattle : public ::testing::Test {
 protected:
  test::TestGame t;
  Game& g = t.g;
  GameState& s = t.g.s;

  // The user (force 0, hero 1 in index 3) against the computer (force 1, hero 9 in index 4).
  void Open(bool userAttacks, int soldiersA = 3000, int soldiersD = 3000) {
    test::SetUpWorld(t.g, 1, 0);
    if (userAttacks) {
      test::SetUpSides(s, {3, 0, 1, soldiersA, 20}, {4, 1, 9, soldiersD});
    } else {
      test::SetUpSides(s, {4, 1, 9, soldiersA, 20}, {3, 0, 1, soldiersD});
    }
    StartBattle(g);
    ClickOk(g);
  }
  const Frame& orders() const { return g.ui.frame(fraIKUSA); }
};

TEST_F(UserBattle, AttackerPromptOffersFightAndRetreat) {
  Open(true, 1234, 567);
  EXPECT_EQ(s.phase, phase::AttackerOrder);
  EXPECT_TRUE(orders().visible);
  EXPECT_TRUE(orders().buttons[0].enabled);
  EXPECT_TRUE(orders().buttons[1].enabled);
  EXPECT_FALSE(orders().buttons[2].enabled);
  EXPECT_EQ(g.ui.lblMES.text,
            "＜ 1日目＞\r\nザンバルに指示を与えてください\r\n攻撃側ザンバル　兵士 1234人\r\n守備側ドラグノ　兵士 567人");
}

TEST_F(UserBattle, DefenderPromptOffersFightAndDefend) {
  Open(false, 1234, 567);
  EXPECT_EQ(s.phase, phase::DefenderOrder);
  EXPECT_TRUE(orders().visible);
  EXPECT_TRUE(orders().buttons[0].enabled);
  EXPECT_FALSE(orders().buttons[1].enabled);
  EXPECT_TRUE(orders().buttons[2].enabled);
  EXPECT_EQ(g.ui.lblMES.text,
            "＜ 1日目＞\r\nザンバルに指示を与えてください\r\n攻撃側ドラグノ　兵士 1234人\r\n守備側ザンバル　兵士 567人");
}

TEST_F(UserBattle, AttackerKeysIgnoreTheDisabledDefend) {
  Open(true);
  for (int key : {kKey3, kPad3}) {
    KeyHandler(g, key);
    EXPECT_EQ(s.phase, phase::AttackerOrder);
    EXPECT_TRUE(orders().visible);
  }
  ClickButton(g, fraIKUSA, Defend);
  EXPECT_EQ(s.phase, phase::AttackerOrder);
  EXPECT_EQ(t.random.draws, 0);

  KeyHandler(g, kKey1);  // fight: the day is fought and the second day asked
  EXPECT_EQ(t.random.draws, 1);
  EXPECT_EQ(s.battleDay, 2);
  EXPECT_EQ(s.phase, phase::AttackerOrder);
  EXPECT_EQ(g.ui.lblMES.text.substr(0, g.ui.lblMES.text.find('\r')), "＜ 2日目＞");

  KeyHandler(g, kPad2);  // retreat
  EXPECT_FALSE(orders().visible);
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_EQ(g.ui.lblMES.text, "攻撃側のザンバルは撤退しました");
  EXPECT_EQ(t.random.draws, 1);
}

TEST_F(UserBattle, DefenderKeysIgnoreTheDisabledRetreat) {
  Open(false, 5000, 3000);
  for (int key : {kKey2, kPad2}) {
    KeyHandler(g, key);
    EXPECT_EQ(s.phase, phase::DefenderOrder);
    EXPECT_TRUE(orders().visible);
  }
  ClickButton(g, fraIKUSA, Retreat);
  EXPECT_EQ(s.phase, phase::DefenderOrder);
  EXPECT_EQ(t.random.draws, 0);

  // Defend: the user's ザンバル strikes first, halved: floor((100 + 20 + 20 x 0.5) / 2) = 65;
  // then ドラグノ, halved: floor((89 + 20) / 2) = 54.
  t.random.queued = {0.5};
  KeyHandler(g, kKey3);
  EXPECT_EQ(s.country(4).soldiers, 5000 - 65);
  EXPECT_EQ(s.country(3).soldiers, 3000 - 54);
  // The computer attacker fights on and the second day is the user's again.
  EXPECT_EQ(s.phase, phase::DefenderOrder);
  EXPECT_EQ(s.battleDay, 2);
  EXPECT_TRUE(orders().visible);

  // Fight: ドラグノ first with floor(89 + 20) = 109, then ザンバル with floor(100 + 20 + 10) = 130.
  t.random.queued = {0.5};
  KeyHandler(g, kPad1);
  EXPECT_EQ(s.country(3).soldiers, 3000 - 54 - 109);
  EXPECT_EQ(s.country(4).soldiers, 5000 - 65 - 130);
  EXPECT_EQ(s.battleDay, 3);
}

TEST_F(UserBattle, ComputerDefenderDefendsWhenOutmatched) {
  // The user's strike is floor(100 + 20) = 120, ten days of it 1200: 1199 defend.
  Open(true, 3000, 1199);
  t.random.queued = {0.0};
  ClickButton(g, fraIKUSA, Fight);
  EXPECT_EQ(s.country(4).soldiers, 1199 - 60);            // halved user strike
  EXPECT_EQ(s.country(3).soldiers, 3000 - (89 + 20) / 2);  // ドラグノ's halved strike
}

TEST_F(UserBattle, ComputerAttackerRetreatsOnDayOneBeforeAnyFighting) {
  Open(false, 999, 1000);  // level 1: fewer soldiers than the user's
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_EQ(g.ui.lblMES.text, "攻撃側のドラグノは撤退しました");
  EXPECT_EQ(t.random.draws, 0);
  EXPECT_EQ(s.country(4).soldiers, 999);
  EXPECT_EQ(s.country(3).soldiers, 1000);
  EXPECT_TRUE(g.ui.okVisible);
  EXPECT_FALSE(orders().visible);
}

TEST_F(UserBattle, OrderButtonOutsideTheOrderPhasesOnlyHidesTheMenu) {
  Open(true);
  KeyHandler(g, kKey2);  // retreat: phase 99 with OK
  g.ui.frame(fraIKUSA).visible = true;
  BattleOrderClick(g, Fight);
  EXPECT_FALSE(orders().visible);
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_EQ(t.random.draws, 0);
}

}  // namespace
}  // namespace zolga
