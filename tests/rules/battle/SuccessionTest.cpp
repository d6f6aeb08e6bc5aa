// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/Battle.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/battle/BattleSetup.h"

namespace zolga {
namespace {

class Succession : public ::testing::Test {
 protected:
  test::TestGame t;
  Game& g = t.g;
  GameState& s = t.g.s;

  // Force 2 holds the defending country 2 (index 1) and two far ones, 10 and 20; force 3
  // holds everything else; the user plays force 0 or, where the test says, no side at all.
  void SetUp() override {
    test::SetUpWorld(t.g, 3, 0);
    for (int i : {9, 19}) s.country(i).owner = 2;
    s.country(19).king = 15;
    s.country(19).soldiers = 777;
    s.country(19).gold = 4321;
    s.country(19).training = 55;
  }

  void FightUntilOver() {
    for (int i = 0; i < 20 && g.ui.frame(fraIKUSA).visible; ++i) ClickButton(g, fraIKUSA, Fight);
  }

  bool KingAnywhere(int hero) const {
    for (const Country& c : s.countries)
      if (c.king == hero) return true;
    return false;
  }
};

TEST_F(Succession, ConqueredGeneralLosesOnlyHisCountry) {
  test::SetUpSides(s, {0, 0, 1, 5000, 50}, {1, 2, 9, 1});
  s.country(1).gold = 2468;
  s.country(1).training = 33;
  StartBattle(g);
  ClickOk(g);
  FightUntilOver();
  EXPECT_EQ(s.phase, phase::Settlement);
  EXPECT_EQ(s.country(1).owner, 2);  // not before the settlement

  ClickOk(g);
  EXPECT_EQ(s.country(1).owner, 0);
  EXPECT_EQ(s.country(1).king, 0);
  EXPECT_EQ(s.country(1).soldiers, 0);
  EXPECT_EQ(s.country(1).gold, 2468);
  EXPECT_EQ(s.country(1).training, 33);
  EXPECT_EQ(s.country(1).truceMonths, 3);
  EXPECT_EQ(s.country(9).owner, 2);
  EXPECT_EQ(s.country(19).owner, 2);
  EXPECT_FALSE(KingAnywhere(9));
  // The turn ends at once, without another message or OK.
  EXPECT_EQ(s.phase, phase::NextTurn);
  EXPECT_EQ(s.currentCountry, 1);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(g.ui.lblMES.text, "守備側のドラグノは討ち取られ、国は攻撃側に奪われました");
}

TEST_F(Succession, FallenLeaderHandsHisWholeForceToTheConqueror) {
  test::SetUpSides(s, {0, 0, 1, 5000, 50}, {1, 2, 3, 1});  // force 2's leader ガルディン
  t.random.queued = {0.5};
  StartBattle(g);
  ClickOk(g);
  FightUntilOver();
  ClickOk(g);

  EXPECT_EQ(g.ui.lblMES.text, "大王であったガルディンは死亡し、残された領土は全てザンバルのものとなりました");
  for (int i : {1, 9, 19}) EXPECT_EQ(s.country(i).owner, 0) << i;
  for (int i : {2, 8, 18}) EXPECT_EQ(s.country(i).owner, 3) << i;
  EXPECT_EQ(s.country(1).king, 0);
  EXPECT_FALSE(KingAnywhere(3));
  // Lands far away keep their kings and figures.
  EXPECT_EQ(s.country(19).king, 15);
  EXPECT_EQ(s.country(19).soldiers, 777);
  EXPECT_EQ(s.country(19).gold, 4321);
  EXPECT_EQ(s.country(19).training, 55);
  // No soldiers move: the survivors stay at home, the conquered country is empty.
  EXPECT_EQ(s.country(0).soldiers, 5000 - (64 + 50 + 10) / 2);  // one defended day
  EXPECT_EQ(s.country(1).soldiers, 0);

  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_TRUE(g.ui.okVisible);
  ClickOk(g);
  EXPECT_EQ(s.phase, phase::NextTurn);
  EXPECT_EQ(s.currentCountry, 1);
}

TEST_F(Succession, ComputerLeaderFallGoesOnAfterTheWaitWithoutOk) {
  s.country(5).owner = 0;  // the user watches from elsewhere
  test::SetUpSides(s, {0, 3, 4, 5000, 50}, {1, 2, 3, 1});  // フェブロ kills ガルディン
  StartBattle(g);
  EXPECT_EQ(test::RunOutWait(t), 2);
  AutoTick(g);
  EXPECT_EQ(s.phase, phase::Settlement);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(test::RunOutWait(t), 2);
  AutoTick(g);
  EXPECT_EQ(g.ui.lblMES.text, "大王であったガルディンは死亡し、残された領土は全てフェブロのものとなりました");
  for (int i : {1, 9, 19}) EXPECT_EQ(s.country(i).owner, 3) << i;
  EXPECT_EQ(s.country(5).owner, 0);
  EXPECT_EQ(s.phase, phase::TurnOver);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(test::RunOutWait(t), 2);
  AutoTick(g);
  EXPECT_EQ(s.phase, phase::NextTurn);
  EXPECT_EQ(s.currentCountry, 1);
}

TEST_F(Succession, ComputerGeneralConquestEndsTheTurnAfterOneWait) {
  s.country(5).owner = 0;
  test::SetUpSides(s, {0, 3, 4, 5000, 50}, {1, 2, 9, 1});
  StartBattle(g);
  test::RunOutWait(t);
  AutoTick(g);
  test::RunOutWait(t);
  AutoTick(g);  // the settlement hands the country over and ends the turn
  EXPECT_EQ(s.country(1).owner, 3);
  EXPECT_EQ(s.country(9).owner, 2);
  EXPECT_EQ(s.phase, phase::NextTurn);
  EXPECT_FALSE(g.ui.timWAIT);
}

// The user's leader in country 6 (index 5) falls to a computer attack: all the user's
// lands go, OK is asked for once, and every later turn announces the defeat.
TEST_F(Succession, UserLeaderFallingWaitsForOkThenEveryTurnShowsTheDefeat) {
  test::SetUpWorld(t.g, 1, 0);
  s.country(15).owner = 0;
  s.country(15).king = 0;
  test::SetUpSides(s, {4, 1, 2, 5000, 50}, {5, 0, 1, 150});
  s.phase = phase::NextTurn;
  StartBattle(g);
  ClickOk(g);
  FightUntilOver();
  EXPECT_EQ(s.phase, phase::Settlement);
  ClickOk(g);
  EXPECT_EQ(g.ui.lblMES.text, "大王であったザンバルは死亡し、残された領土は全てロクセイのものとなりました");
  EXPECT_EQ(s.country(15).owner, 1);
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_TRUE(g.ui.okVisible);
  // The news came unasked: the player takes the time to see it.
  EXPECT_TRUE(test::PassGuard(t));
  ClickOk(g);
  EXPECT_TRUE(s.playerDefeated);
  EXPECT_EQ(s.phase, phase::NextTurn);

  int defeatTracks = 0;
  for (int turn = 0; turn < 25; ++turn) {
    ASSERT_EQ(s.phase, phase::NextTurn);
    const int country = s.currentCountry;
    AutoTick(g);
    EXPECT_EQ(g.ui.lblMES.text, std::string("ザンバルは志なかばにして息絶えた\r\n ") +
                                    std::to_string(country + 1) + "番国戦略中");
    EXPECT_FALSE(g.ui.okVisible);
    test::RunOutWait(t);
  }
  for (const std::string& cmd : t.music.log) defeatTracks += cmd == "open /game/Bgm15.Dat";
  EXPECT_EQ(defeatTracks, 1);
}

}  // namespace
}  // namespace zolga
