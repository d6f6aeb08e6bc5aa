// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "audio/Music.h"
#include "battle/Battle.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/battle/BattleSetup.h"
#include "view/MapView.h"

namespace zolga {
namespace {

class BattleOpening : public ::testing::Test {
 protected:
  test::TestGame t;
  Game& g = t.g;
  GameState& s = t.g.s;

  void SetUp() override {
    test::UsePatternPictures(g.pics);
    test::SetUpWorld(t.g, 2, 0);
    s.country(6).truceMonths = 0;
  }
};

// Country 4 (index 3) of the user's force with hero 16 invades country 7 (index 6) of hero 12.
TEST_F(BattleOpening, UserInvasionAnnouncesDrawsThePictureAndWaitsForOk) {
  test::SetUpSides(s, {3, 0, 16, 800}, {6, 1, 12, 700});
  s.phase = phase::InvadeConfirm;
  g.ui.lblMAPNO.text = " 7番国";
  const unsigned refreshes = g.ui.mapRefreshes;

  StartBattle(g);

  EXPECT_EQ(g.ui.lblMES.text, " 4番国のキャロズが 7番国に侵攻を始めました！");
  EXPECT_EQ(s.country(6).truceMonths, 3);
  EXPECT_EQ(s.battleDay, 1);
  EXPECT_EQ(s.phase, phase::BattleDeclared);
  EXPECT_FALSE(g.ui.lblMAPNO.visible);
  EXPECT_TRUE(g.ui.okVisible);
  EXPECT_FALSE(g.ui.timWAIT);
  for (FrameId f : kMenuGroup) EXPECT_FALSE(g.ui.frame(f).visible);
  EXPECT_EQ(g.currentTrack, "/game/Bgm13.Dat");  // attacker's owner is force 0
  EXPECT_GT(g.ui.mapRefreshes, refreshes);

  // The 130 x 80 panel: the frame, hero 16's face at its left, hero 12's 66 pixels on.
  const Point fa = faceOrigin(16), fd = faceOrigin(12);
  auto panel = [&](int x, int y) {
    if (y < 64 && x < 64) return test::FacePixel(fa.x + x, fa.y + y);
    if (y < 64 && x >= 66) return test::FacePixel(fd.x + x - 66, fd.y + y);
    return test::FramePixel(x, y);
  };
  EXPECT_EQ(g.ui.picMAIN, test::BlownUp(320, 240, 130, 80, panel));
  // A few landmarks worked out by hand: columns 0-157 and rows 0-191 come from the first
  // face, columns 163 on from the second, rows 192 on from the frame.
  EXPECT_EQ(g.ui.picMAIN.at(0, 0), test::FacePixel(fa.x, fa.y));
  EXPECT_EQ(g.ui.picMAIN.at(157, 191), test::FacePixel(fa.x + 63, fa.y + 63));
  EXPECT_EQ(g.ui.picMAIN.at(158, 0), test::FramePixel(64, 0));
  EXPECT_EQ(g.ui.picMAIN.at(162, 100), test::FramePixel(65, 33));
  EXPECT_EQ(g.ui.picMAIN.at(163, 0), test::FacePixel(fd.x, fd.y));
  EXPECT_EQ(g.ui.picMAIN.at(319, 239), test::FramePixel(129, 79));

  // OK asks for the first day; the label stays hidden until the outcome.
  ClickOk(g);
  EXPECT_EQ(s.phase, phase::AttackerOrder);
  EXPECT_FALSE(g.ui.lblMAPNO.visible);
  ClickButton(g, fraIKUSA, Retreat);
  EXPECT_TRUE(g.ui.lblMAPNO.visible);
}

TEST_F(BattleOpening, BattleTrackFollowsTheAttackerNotTheDefender) {
  struct Case {
    int attackerOwner, attackerKing, defenderOwner, defenderKing;
    const char* track;
  };
  const Case cases[] = {
      {0, 5, 1, 6, "13"}, {1, 5, 0, 6, "09"},  {2, 5, 0, 12, "10"}, {3, 5, 0, 7, "08"},
      {1, 6, 0, 5, "07"}, {0, 7, 1, 5, "12"}, {3, 12, 0, 5, "11"},
  };
  for (const Case& c : cases) {
    test::SetUpSides(s, {3, c.attackerOwner, c.attackerKing, 800}, {6, c.defenderOwner, c.defenderKing, 700});
    g.currentTrack.clear();
    StartBattle(g);
    EXPECT_EQ(g.currentTrack, std::string("/game/Bgm") + c.track + ".Dat") << c.attackerOwner << "/" << c.attackerKing;
  }
}

// Two computer forces: no music, no picture, no OK; a one-second pause, then the whole
// battle in one tick, and another pause before the turn ends.
TEST_F(BattleOpening, ComputerBattleIsPacedByWaitsAlone) {
  test::SetUpSides(s, {3, 1, 5, 5000, 10}, {6, 2, 9, 4000});
  s.country(8).owner = 0;  // the user holds a country elsewhere
  DrawMap(g);
  PlayMusic(g, "04");
  const Surface mapBefore = g.ui.picMAIN;
  const auto musicBefore = t.music.log;

  StartBattle(g);
  EXPECT_EQ(s.phase, phase::BattleDeclared);
  EXPECT_FALSE(g.ui.lblMAPNO.visible);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(g.ui.picMAIN, mapBefore);
  EXPECT_EQ(t.music.log, musicBefore);

  AutoTick(g);  // the wait holds the battle
  EXPECT_EQ(s.phase, phase::BattleDeclared);
  EXPECT_EQ(test::RunOutWait(t), 2);
  AutoTick(g);
  // Ten days of floor(18 + 10) = 28 against 4000: a stalemate, decided in one step.
  EXPECT_EQ(s.phase, phase::TurnOver);
  EXPECT_EQ(t.random.draws, 10);
  EXPECT_EQ(g.ui.lblMES.text, "戦が長引いたため、攻撃側のミトラスは撤退しました");
  EXPECT_TRUE(g.ui.lblMAPNO.visible);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_FALSE(g.ui.frame(fraIKUSA).visible);
  EXPECT_EQ(g.ui.picMAIN, mapBefore);
  EXPECT_EQ(t.music.log, musicBefore);

  AutoTick(g);
  EXPECT_EQ(s.phase, phase::TurnOver);
  EXPECT_EQ(test::RunOutWait(t), 2);
  AutoTick(g);
  EXPECT_EQ(s.phase, phase::NextTurn);
  EXPECT_EQ(s.currentCountry, 4);
}

}  // namespace
}  // namespace zolga
