// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"
#include "support/TestGame.h"
#include "view/MapView.h"

namespace zolga {
namespace {

using test::ClickCountry;

// Plays one new game through the click handlers and ticks, from FormLoad to the first command
// prompt, checking phase, frames and messages on the way. Each click starts from the state the
// last one left, so the steps cannot be reordered.
TEST(NewGame, FromLoadThroughTheMenusIntoTheFirstTurn) {
  test::TestGame t;
  Game& g = t.g;
  FormLoad(g);
  EXPECT_EQ(g.s.phase, phase::Title);
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
  EXPECT_FALSE(g.ui.frame(fraSENA).visible);
  EXPECT_EQ(g.ui.lblMES.text, "モードを選択してください");
  EXPECT_EQ(g.appDir, "/game/");
  EXPECT_EQ(t.music.log.back(), "play");
  EXPECT_EQ(g.currentTrack, "/game/Bgm01.Dat");

  ClickButton(g, fraMODE, 0);
  EXPECT_TRUE(g.ui.frame(fraSENA).visible);
  ClickButton(g, fraSENA, 0);
  EXPECT_EQ(g.s.phase, phase::PickForce);
  EXPECT_EQ(g.s.year, 1560);
  EXPECT_EQ(g.ui.lblMONTH.text, " 4月");

  ClickCountry(g, 10);  // country 11, force 1
  EXPECT_EQ(g.s.phase, phase::AnswerForce);
  EXPECT_EQ(g.ui.lblMES.text, "ロクセイでよろしいですか？");
  // Button 1 of fraKAHI declines and button 0 accepts. Declining leads back to PickForce, which is
  // what lets the second country be clicked.
  ClickButton(g, fraKAHI, 1);
  EXPECT_EQ(g.s.phase, phase::PickForce);
  ClickCountry(g, 0);  // country 1, force 0
  ClickButton(g, fraKAHI, 0);
  EXPECT_EQ(g.s.playerForce, 0);
  EXPECT_TRUE(g.ui.frame(fraLV).visible);
  ClickButton(g, fraLV, 1);
  EXPECT_EQ(g.s.aiLevel, 1);
  EXPECT_EQ(g.s.phase, phase::NextTurn);

  // The first turn waits for the second to change twice.
  AutoTick(g);
  EXPECT_EQ(g.s.currentCountry, 0);
  // The clock has to move before WaitTick looks at it. Two passes use up the wait and turn timWAIT
  // off, and the AutoTick after that opens the command phase.
  for (int i = 0; i < 2; ++i) {
    t.clock.tick();
    WaitTick(g);
  }
  EXPECT_FALSE(g.ui.timWAIT);
  AutoTick(g);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(g.ui.frame(fraKUNI).visible);
}

}  // namespace
}  // namespace zolga
