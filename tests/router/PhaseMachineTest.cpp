// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"
#include "support/Fixtures.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

// Steps the turn loop by hand, one timer tick at a time, to show when a tick may move the game on
// and when it must leave it alone. The tests begin at the fixture's first turn, put a phase or a
// flag straight into the game, call WaitTick, AutoTick or a click handler, and then read back the
// phase, the current country and the ui flags. A visible OK button or a running wait holds the
// turn back; otherwise the phase decides. The seconds come from a clock that the tests set.
struct PhaseMachine : test::NewGameAtFirstTurn {};

TEST_F(PhaseMachine, OkShownStopsBothTheTickAndTheWait) {
  g.s.phase = phase::NextTurn;
  g.wait.seconds = 1;
  StartWait(g);
  ShowOkButton(g);
  // Read after StartWait, which adds one to the seconds; a copy taken earlier would differ by that
  // one.
  const int waitBefore = g.wait.seconds;
  for (int i = 0; i < 5; ++i) {
    // WaitTick counts changes of the second, so the clock has to move here for an unchanged count
    // to prove that OK held the wait.
    t.clock.tick();
    WaitTick(g);
    AutoTick(g);
  }
  EXPECT_EQ(g.wait.seconds, waitBefore);
  EXPECT_TRUE(g.ui.timWAIT);
  EXPECT_EQ(g.s.phase, phase::NextTurn);
  EXPECT_EQ(g.s.currentCountry, 0);
}

TEST_F(PhaseMachine, TitleAndNewGamePhasesNeverDispatch) {
  for (int p : {phase::Title, phase::PickForce, phase::AnswerForce}) {
    g.s.phase = p;
    const std::string message = g.ui.lblMES.text;
    AutoTick(g);
    EXPECT_EQ(g.s.phase, p);
    EXPECT_EQ(g.s.currentCountry, 0);
    EXPECT_EQ(g.ui.lblMES.text, message);
  }
}

TEST_F(PhaseMachine, AWaitOfOnePlusOneEndsAtTheSecondChangeOfTheSecond) {
  // Armed at any moment within a second, the wait ends when the second has changed twice.
  t.clock.now = 10;
  g.wait.seconds = 1;
  StartWait(g);
  // The extra second covers arming late in a second, when the first change comes almost at once.
  // Armed at 10, the count is 2; at 11 it falls to 1 and at 12 to 0.
  EXPECT_EQ(g.wait.seconds, 2);
  for (int i = 0; i < 100; ++i) WaitTick(g);  // the same second, many ticks
  EXPECT_TRUE(g.ui.timWAIT);
  t.clock.now = 11;
  WaitTick(g);
  EXPECT_TRUE(g.ui.timWAIT);
  // Another tick at 11 must not count again, or the wait would end a second early.
  WaitTick(g);
  EXPECT_TRUE(g.ui.timWAIT);
  t.clock.now = 12;
  WaitTick(g);
  EXPECT_FALSE(g.ui.timWAIT);
  EXPECT_EQ(g.wait.seconds, 0);
}

TEST_F(PhaseMachine, EventsInAForeignPhaseAreIgnored) {
  g.s.phase = phase::NextTurn;
  const GameState before = g.s;
  YesNoClick(g, 0);
  YesNoClick(g, 1);
  EXPECT_EQ(g.s.phase, before.phase);
  // OK in an unlisted phase only hides the button.
  g.ui.okVisible = true;
  OkClick(g);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(g.s.phase, phase::NextTurn);
  EXPECT_EQ(g.s.currentCountry, before.currentCountry);
}

TEST_F(PhaseMachine, OkAfterAResultEndsTheTurn) {
  AutoTick(g);  // country 1 belongs to the user: the turn waits in phase 4
  ASSERT_EQ(g.s.phase, phase::Command);
  g.s.phase = phase::ResultShown;
  ShowOkButton(g);
  ClickOk(g);
  EXPECT_EQ(g.s.currentCountry, 1);
  EXPECT_EQ(g.s.phase, phase::NextTurn);
}

TEST_F(PhaseMachine, TheTickDrivesOnlyWhenItCan) {
  g.s.phase = phase::NextTurn;
  EXPECT_TRUE(TickWouldAdvance(g));
  g.ui.okVisible = true;
  EXPECT_FALSE(TickWouldAdvance(g));
  g.ui.okVisible = false;
  g.ui.timWAIT = true;
  EXPECT_FALSE(TickWouldAdvance(g));
  g.ui.timWAIT = false;
  // OK and the wait are both off by now, so only the phase can cause these refusals. The comma
  // sets the phase before the game is handed over.
  for (int p : {phase::Command, phase::AttackerOrder, phase::ResultShown, phase::GameOver})
    EXPECT_FALSE(TickWouldAdvance((g.s.phase = p, g))) << p;
  for (int p : {phase::BattleDeclared, phase::Settlement, phase::TurnOver, phase::Victory, phase::StaffRollLast})
    EXPECT_TRUE(TickWouldAdvance((g.s.phase = p, g))) << p;
}

}  // namespace
}  // namespace zolga
