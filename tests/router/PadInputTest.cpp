// SPDX-License-Identifier: GPL-3.0-or-later
// The pad's buttons as the core takes them: the focus through a menu's buttons, along the
// map's borders (the stick by its own direction), the quantity dialogs' sliders; A, B, Y
// and the shoulders; and the strip's words for the device used last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Phases.h"
#include "router/Input.h"
#include "router/PadInput.h"
#include "support/Drive.h"
#include "support/Fixtures.h"
#include "view/Dialogs.h"

namespace zolga::test {
namespace {

constexpr InputDevice kXbox = InputDevice::Xbox;

struct AtTheTitle : ::testing::Test {
  TestGame t;
  Game& g = t.g;
  void SetUp() override { FormLoad(g); }
  std::pair<int, int> pointed() const { return {g.ui.aids.pointedFrame, g.ui.aids.pointedButton}; }
};

TEST_F(AtTheTitle, DownAndUpStepThroughTheMenuAndAPressesTheButton) {
  // The title shows はじめから and データロード (no autosave to resume).
  PadPress(g, kXbox, PadButton::Down);
  EXPECT_EQ(pointed(), std::make_pair(int{fraMODE}, 0));
  PadPress(g, kXbox, PadButton::Down);
  EXPECT_EQ(pointed(), std::make_pair(int{fraMODE}, 1));
  // Round from the last to the first, and back.
  PadPress(g, kXbox, PadButton::Down);
  EXPECT_EQ(pointed(), std::make_pair(int{fraMODE}, 0));
  PadPress(g, kXbox, PadButton::Up);
  EXPECT_EQ(pointed(), std::make_pair(int{fraMODE}, 1));
  PadPress(g, kXbox, PadButton::Up);
  PadPress(g, kXbox, PadButton::A);
  EXPECT_TRUE(g.ui.frame(fraSENA).visible);
  EXPECT_FALSE(g.ui.frame(fraMODE).visible);
}

TEST_F(AtTheTitle, UpFromNoFocusComesToTheLastButtonAndANothingPressesNothing) {
  PadPress(g, kXbox, PadButton::A);
  EXPECT_TRUE(g.ui.frame(fraMODE).visible) << "A with no button chosen pressed one";
  PadPress(g, kXbox, PadButton::Up);
  EXPECT_EQ(pointed(), std::make_pair(int{fraMODE}, 1));
}

TEST_F(AtTheTitle, TheWindowsOwnAidsAreLeftToTheWindow) {
  // Start and Back open the handbook and the standings, and a B with nothing to take back
  // closes a side window: the core does nothing with them.
  EXPECT_FALSE(PadPress(g, kXbox, PadButton::Start));
  EXPECT_FALSE(PadPress(g, kXbox, PadButton::Back));
  EXPECT_FALSE(PadPress(g, kXbox, PadButton::B));
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
  // A button of no use here is taken and does nothing.
  EXPECT_TRUE(PadPress(g, kXbox, PadButton::X));
  EXPECT_TRUE(g.ui.frame(fraMODE).visible);
}

struct AtTheHeroPick : AtTheTitle {
  void SetUp() override {
    AtTheTitle::SetUp();
    ClickButton(g, fraMODE, 0);
    ClickButton(g, fraSENA, 0);
    ASSERT_EQ(g.s.phase, phase::PickForce);
  }
};

TEST_F(AtTheHeroPick, TheDpadMovesAlongTheBordersAndAPicks) {
  // Country 1 (31, 21) borders only country 2 (79, 61), down and to its right.
  EXPECT_EQ(g.ui.aids.mapFocus, 0);
  PadPress(g, kXbox, PadButton::Right);
  EXPECT_EQ(g.ui.aids.mapFocus, 1);
  PadPress(g, kXbox, PadButton::A);
  EXPECT_EQ(g.s.phase, phase::AnswerForce);
  EXPECT_EQ(g.s.pickedCountry, 1);
}

struct Push {
  int from;
  int dx, dy;
  int to;
};

TEST_F(AtTheHeroPick, TheStickGoesByItsOwnDirection) {
  // Country 2 (79, 61) has the neighbours 1 (31, 21), 3 (135, 45), 4 (127, 85) and
  // 14 (55, 93). Straight right is nearest to 3 (56, -16), straight down to 14 (-24, 32);
  // down and right at 2:1 is 4's own direction (48, 24), which no single arrow reaches.
  const Push rows[] = {
      {1, 30000, 0, 2},
      {1, 0, 30000, 13},
      {1, 30000, 15000, 3},
      {1, -20000, -17000, 0},
  };
  for (const Push& r : rows) {
    g.ui.aids.mapFocus = r.from;
    PadStick(g, kXbox, r.dx, r.dy);
    EXPECT_EQ(g.ui.aids.mapFocus, r.to) << r.from << " (" << r.dx << "," << r.dy << ")";
  }
}

TEST_F(AtTheHeroPick, BTakesBackAPickAsARightClickDoes) {
  ClickCountry(g, 0);
  ASSERT_EQ(g.s.phase, phase::AnswerForce);
  ClickButton(g, fraKAHI, 0);
  ClickButton(g, fraLV, 1);
  RunOutWait(t);
  AutoTick(g);
  ASSERT_EQ(g.s.phase, phase::Command);
  ClickButton(g, fraKUNI, 2);  // 情報: a pick on the map
  ASSERT_EQ(g.s.phase, phase::InfoPick);
  EXPECT_TRUE(PadPress(g, kXbox, PadButton::B));
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(g.ui.frame(fraKUNI).visible);
}

// The transport dialog for country 1: at most 100 gold steps, 800 food steps and 1200 soldiers.
using TransportPad = TransportDialogOpen;

struct PadRun {
  const char* name;
  std::vector<PadButton> buttons;
  std::vector<int> values;
  int focus;
};

class TransportPadRun : public TransportPad, public ::testing::WithParamInterface<PadRun> {};

TEST_P(TransportPadRun, MovesTheChosenSlider) {
  for (PadButton b : GetParam().buttons) PadPress(g, kXbox, b);
  EXPECT_EQ(values(), GetParam().values);
  EXPECT_EQ(dlg().focus, GetParam().focus);
  EXPECT_TRUE(dlg().open);
}

using B = PadButton;
INSTANTIATE_TEST_SUITE_P(
    Pad, TransportPadRun,
    ::testing::Values(PadRun{"LeftAndRightMoveOne", {B::Right, B::Right, B::Left}, {1, 0, 0}, 0},
                      PadRun{"LeftStopsAtZero", {B::Left}, {0, 0, 0}, 0},
                      PadRun{"ShouldersMoveTen", {B::RightShoulder, B::RightShoulder, B::LeftShoulder}, {10, 0, 0}, 0},
                      PadRun{"DownAndUpChooseTheSlider", {B::Down, B::Down, B::Up, B::Right}, {0, 1, 0}, 1},
                      PadRun{"UpFromTheFirstIsTheLast", {B::Up, B::Y}, {0, 0, 1200}, 2},
                      PadRun{"YIsAll", {B::Y, B::RightShoulder}, {100, 0, 0}, 0},
                      PadRun{"StartAndBackLeaveItAlone", {B::Start, B::Back, B::X}, {0, 0, 0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransportPad, AIsOkAndBIsCancel) {
  PadPress(g, kXbox, PadButton::Right);
  PadPress(g, kXbox, PadButton::B);
  EXPECT_FALSE(dlg().open);
  EXPECT_EQ(g.s.phase, phase::Command) << "中止 went back to the turn's menu";
  g.s.phase = phase::TransportDialog;
  OpenTransportDialog(g);
  PadPress(g, kXbox, PadButton::A);
  EXPECT_FALSE(dlg().open);
}

struct Worded {
  InputDevice device;
  const char* says;
  const char* saysNot;
};

TEST_F(AtTheHeroPick, TheStripNamesTheButtonsOfThePadUsedLast) {
  const Worded rows[] = {
      {InputDevice::Xbox, "十字キーで選び、Aで決め", "クリック"},
      {InputDevice::PlayStation, "十字キーで選び、✕で決め", "クリック"},
      {InputDevice::Nintendo, "十字キーで選び、Aで決め", "クリック"},
  };
  for (const Worded& r : rows) {
    PadPress(g, r.device, PadButton::Right);
    EXPECT_EQ(g.ui.aids.device, r.device);
    EXPECT_NE(g.ui.aids.advice.find(r.says), std::string::npos) << g.ui.aids.advice;
    EXPECT_EQ(g.ui.aids.advice.find(r.saysNot), std::string::npos) << g.ui.aids.advice;
    KeysUsed(g);
    EXPECT_EQ(g.ui.aids.device, InputDevice::Keys);
    EXPECT_NE(g.ui.aids.advice.find("クリック"), std::string::npos) << "the keys' words came back";
  }
}

TEST(PadLayout, EveryButtonHasOneActionAndEveryActionAButton) {
  std::vector<int> seen(kPadButtons, 0);
  std::vector<int> actions(11, 0);
  for (const PadBinding& b : PadLayout()) {
    ++seen[static_cast<std::size_t>(b.button)];
    ++actions[static_cast<std::size_t>(b.action)];
    EXPECT_NE(std::string(b.what), "");
  }
  for (int n : seen) EXPECT_LE(n, 1);
  for (int n : actions) EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace zolga::test
