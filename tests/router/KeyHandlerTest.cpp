// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "base/Phases.h"
#include "router/Input.h"
#include "support/Drive.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

// A game whose frames are set by hand, with the phase out of every menu's way, so the
// test sees only which frame and button a key reaches.
struct Keys : ::testing::Test {
  test::TestGame t;
  Game& g = t.g;
  void SetUp() override {
    test::StartNewGame(t, 0, 0, 1);
    for (Frame& f : g.ui.frames) f.visible = false;
  }
};

TEST_F(Keys, DigitsPressTheButtonsOfTheFirstVisibleFrameInTheFixedOrder) {
  // fraMODE and fraSENA both visible: fraMODE comes first in the order, key 1 starts a new game.
  g.s.phase = phase::Title;
  g.ui.frame(fraMODE).visible = true;
  g.ui.frame(fraSENA).visible = true;
  KeyHandler(g, kKeyDigit1);
  EXPECT_FALSE(g.ui.frame(fraMODE).visible);
  EXPECT_EQ(g.ui.lblMES.text, "シナリオを選択してください");
  // Now only fraSENA is visible; keypad 2 picks the second scenario.
  KeyHandler(g, kKeyPad1 + 1);
  EXPECT_EQ(g.s.year, 1568);
  EXPECT_EQ(g.s.phase, phase::PickForce);
}

TEST_F(Keys, DigitsBeyondTheLastButtonZeroAndOtherKeysDoNothing) {
  g.s.phase = phase::Title;
  g.ui.frame(fraMODE).visible = true;
  const std::string before = g.ui.lblMES.text;
  for (int code : {kKeyDigit1 + 2, kKeyDigit9, kKeyPad1 + 2, 48, 96, 65, 32, kKeyEnter}) {
    KeyHandler(g, code);
    EXPECT_TRUE(g.ui.frame(fraMODE).visible) << code;
    EXPECT_EQ(g.ui.lblMES.text, before) << code;
  }
}

TEST_F(Keys, ADisabledOrHiddenButtonIgnoresItsKey) {
  g.s.phase = phase::Title;
  g.ui.frame(fraMODE).visible = true;
  g.ui.frame(fraMODE).buttons[0].enabled = false;
  KeyHandler(g, kKeyDigit1);
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
  g.ui.frame(fraMODE).buttons[0].enabled = true;
  g.ui.frame(fraMODE).buttons[0].visible = false;
  KeyHandler(g, kKeyDigit1);
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
}

TEST_F(Keys, EnterPressesOkOnlyWhileItIsShown) {
  g.s.phase = phase::ResultShown;
  g.s.currentCountry = 4;
  KeyHandler(g, kKeyEnter);
  EXPECT_EQ(g.s.currentCountry, 4);
  g.ui.okVisible = true;
  KeyHandler(g, kKeyEnter);
  EXPECT_FALSE(g.ui.okVisible);
  EXPECT_EQ(g.s.currentCountry, 5);
}

TEST_F(Keys, NoInputReachesTheWindowWhileADialogIsOpen) {
  g.s.phase = phase::Title;
  g.ui.frame(fraMODE).visible = true;
  g.ui.frmHEI.open = true;
  KeyHandler(g, kKeyDigit1);
  ClickButton(g, fraMODE, 0);
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
  g.ui.okVisible = true;
  ClickOk(g);
  EXPECT_TRUE(g.ui.okVisible);
}

}  // namespace
}  // namespace zolga
