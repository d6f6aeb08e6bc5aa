// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"
#include "support/TestGame.h"
#include "view/MapView.h"

namespace zolga {
namespace {

using test::ClickCountry;

// Checks the way from FormLoad through the mode, scenario, force and level menus to the first
// turns. A fresh TestGame serves each test, or each folder tried, and its platform, music and
// random doubles record what start-up asked of them. The later tests click through the menus in
// their fixed order, since the force can be picked only once a scenario is chosen.
TEST(StartUp, ASecondCopyEndsAtOnceAndTouchesNothing) {
  test::TestGame t;
  t.platform.otherCopy = true;
  FormLoad(t.g);
  EXPECT_EQ(t.platform.quits, 1);
  EXPECT_TRUE(t.music.log.empty());
  EXPECT_EQ(t.g.appDir, "");
}

TEST(StartUp, TheTitleShowsThePlainMapEmptyDatesAndOnlyTheModeMenu) {
  test::TestGame t;
  FormLoad(t.g);
  EXPECT_EQ(t.g.ui.picMAIN, t.g.pics.map);
  EXPECT_EQ(t.g.ui.lblYEAR.text, "");
  EXPECT_EQ(t.g.ui.lblMONTH.text, "");
  // Comparing with f == fraMODE checks both sides at once: fraMODE must be visible and the rest of
  // the group hidden. The streamed f tells which frame failed.
  for (FrameId f : kMenuGroup) EXPECT_EQ(t.g.ui.frame(f).visible, f == fraMODE) << f;
  EXPECT_FALSE(t.g.ui.okVisible);
  EXPECT_EQ(t.random.reseeds, 1);
  EXPECT_EQ(t.platform.centred, 1);
  EXPECT_EQ(t.g.s.hero(12).name, "ヴェルダク");
  EXPECT_EQ(t.g.s.country(19).markerY, 197);
  // Nothing of a game is written yet.
  EXPECT_EQ(t.g.s.hero(5).experience, 0);
  EXPECT_EQ(t.g.s.country(5).truceMonths, 0);
}

TEST(StartUp, TheProgramFolderEndsInExactlyOneSeparator) {
  // No separator, one already there, and the root, which is nothing but a separator. Adding one
  // blindly would turn the last two into "/opt/zolga//" and "//".
  for (const char* folder : {"/opt/zolga", "/opt/zolga/", "/"}) {
    test::TestGame t;
    t.platform.folder = folder;
    FormLoad(t.g);
    EXPECT_EQ(t.g.appDir.back(), '/');
    EXPECT_EQ(t.g.appDir.find("//"), std::string::npos) << folder;
  }
}

TEST(StartUp, TheForceQuestionMayBeAnsweredNoAnyNumberOfTimes) {
  test::TestGame t;
  Game& g = t.g;
  FormLoad(g);
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 0);
  // Country index 10 comes up twice, so a force once declined must be open to proposal again. The
  // expected force is read from the country's owner.
  for (int c : {10, 13, 10, 0}) {
    ClickCountry(g, c);
    EXPECT_EQ(g.s.proposedForce, g.s.country(c).owner);
    EXPECT_TRUE(g.ui.frame(fraKAHI).visible);
    ClickButton(g, fraKAHI, 1);
    EXPECT_EQ(g.ui.lblMES.text, "英雄を選択してください");
    EXPECT_EQ(g.s.phase, phase::PickForce);
  }
  ClickCountry(g, 13);  // force 2, ガルディン
  EXPECT_EQ(g.ui.lblMES.text, "ガルディンでよろしいですか？");
  ClickButton(g, fraKAHI, 0);
  EXPECT_EQ(g.s.playerForce, 2);
  EXPECT_EQ(g.ui.lblMES.text, "他の英雄の賢さを選択してください");
  // After the force is accepted the map does nothing until the level is chosen.
  ClickCountry(g, 0);
  EXPECT_EQ(g.s.playerForce, 2);
  EXPECT_EQ(g.s.phase, phase::AnswerForce);
  // A tick must not carry the game past the open level question either; the click on fraLV does
  // that.
  AutoTick(g);
  EXPECT_EQ(g.s.phase, phase::AnswerForce);
  ClickButton(g, fraLV, 2);
  EXPECT_EQ(g.s.aiLevel, 2);
  EXPECT_EQ(g.s.currentCountry, 0);
  EXPECT_EQ(g.ui.lblMES.text, "それではゲームのスタートです");
  EXPECT_TRUE(g.ui.timWAIT);
  EXPECT_EQ(g.wait.seconds, 2);
}

TEST(StartUp, InTheFourthScenarioForceThreeCannotBePlayed) {
  test::TestGame t;
  Game& g = t.g;
  FormLoad(g);
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 3);
  // Scenario index 3 is the fourth. The whole map is clicked, and button 1 declines whatever was
  // proposed, so that the next country is tried from PickForce again.
  for (int c = 0; c < kCountries; ++c) {
    ClickCountry(g, c);
    EXPECT_NE(g.s.proposedForce, 3);
    ClickButton(g, fraKAHI, 1);
  }
}

TEST(StartUp, TheFirstCountryToMoveIsCountryOneWhoeverOwnsIt) {
  test::TestGame t;
  Game& g = t.g;
  test::StartNewGame(t, 0, 10, 0);  // force 1; country 1 is force 0's
  test::RunOutWait(t);
  EXPECT_EQ(g.s.currentCountry, 0);
  AutoTick(g);
  EXPECT_NE(g.s.phase, phase::Command);
  // The user's first turn comes at country 8, the first of force 1.
  while (g.s.phase != phase::Command) ASSERT_TRUE(test::WaitingUserStep(t));
  EXPECT_EQ(g.s.currentCountry, 7);
}

}  // namespace
}  // namespace zolga
