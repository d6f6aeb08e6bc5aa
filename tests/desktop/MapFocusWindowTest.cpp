// SPDX-License-Identifier: GPL-3.0-or-later
// The map's keyboard focus in the real window: where the game waits for a pick the map
// holds Qt's focus, the arrows, Tab, Shift+Tab and Space reach the game through the
// window's keys (Tab not taken by Qt's focus chain), digits keep their meaning, and the
// keyboard goes back to the window with its menus once the pick is over.
#include "HeldKeys.h"
#include "WindowFixture.h"

namespace zolga {
namespace {

using test::WindowFixture;

class MapKeys : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    PickFirstScenario();
    ASSERT_EQ(g().s.phase, phase::PickForce);
  }
  // As the window system delivers a key: to the window, and through Qt to its focus.
  void Type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(w.windowHandle(), key, mods); }
};

struct Step {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  int focus;  // the country index holding the focus after the key
};

TEST_F(MapKeys, ArrowsAndTabMoveTheFocusAndSpacePicksItsCountry) {
  EXPECT_EQ(QApplication::focusWidget(), &w.map()) << "the map holds the keyboard during the pick";
  ASSERT_EQ(g().ui.aids.mapFocus, 0);
  // By the markers: country 1 (31, 21) borders only 2 (79, 61), right of it and below;
  // below 2 lie 14 (55, 93) and 4 (127, 85), 14 the straighter. Of 13's (151, 156)
  // neighbours 11 (183, 149), 12 (175, 181) and 17 (111, 181) only 11 lies above it.
  const Step steps[] = {
      {"Right", Qt::Key_Right, Qt::NoModifier, 1},
      {"Down", Qt::Key_Down, Qt::NoModifier, 13},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, 14},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 13},
      {"Tab with Shift", Qt::Key_Tab, Qt::ShiftModifier, 12},
      {"Up", Qt::Key_Up, Qt::NoModifier, 10},
  };
  for (const Step& s : steps) {
    Type(s.key, s.mods);
    EXPECT_EQ(g().ui.aids.mapFocus, s.focus) << s.what;
    EXPECT_EQ(QApplication::focusWidget(), &w.map()) << s.what << " left the map";
  }
  Type(Qt::Key_Space);
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.proposedForce, g().s.country(10).owner);
  // The pick is over: the window has the keyboard again, and Tab reaches the menu.
  EXPECT_EQ(g().ui.aids.mapFocus, -1);
  EXPECT_EQ(QApplication::focusWidget(), &w);
  Type(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &w.frame(fraKAHI).button(0));
}

TEST_F(MapKeys, DigitsPickByNumberWhileTheMapHoldsTheFocus) {
  ASSERT_EQ(QApplication::focusWidget(), &w.map());
  Type(Qt::Key_Tab);
  // A one-digit country of a force other than the focused country 2's.
  int number = 1;
  while (number <= 9 && g().s.country(number - 1).owner == g().s.country(1).owner) ++number;
  ASSERT_LE(number, 9);
  Type(static_cast<Qt::Key>(Qt::Key_0 + number));
  Type(Qt::Key_Return);
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.proposedForce, g().s.country(number - 1).owner)
      << number << " and Enter picked country " << number << ", not the focused 2";
}

TEST_F(MapKeys, EnterPicksTheFocusedCountry) {
  Type(Qt::Key_Right);
  Type(Qt::Key_Return);
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.proposedForce, g().s.country(1).owner);
}

class HeldMapTab : public MapKeys, public ::testing::WithParamInterface<test::HeldCase> {};

TEST_P(HeldMapTab, MovesTheFocusOnce) {
  ASSERT_EQ(QApplication::focusWidget(), &w.map());
  // To the map, where the window system sends it while the map has the focus.
  test::SendHeld(&w.map(), GetParam(), Qt::Key_Tab, Qt::NoModifier, 23);
  EXPECT_EQ(g().ui.aids.mapFocus, GetParam().once ? 1 : 2);
  EXPECT_EQ(QApplication::focusWidget(), &w.map());
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldMapTab, ::testing::ValuesIn(test::kHeldCases), test::HeldCaseName);

using MapKeysInATurn = WindowFixture;

TEST_F(MapKeysInATurn, TheMapTakesNoKeyboardWhileAMenuWaits) {
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The title's menu, then the first turn's.
  EXPECT_NE(QApplication::focusWidget(), &w.map());
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  EXPECT_EQ(g().ui.aids.mapFocus, -1);
  EXPECT_NE(QApplication::focusWidget(), &w.map());
  // 情報 waits for a country: the map has it, at the acting country.
  ClickMenu(fraKUNI, 2);
  ASSERT_EQ(g().s.phase, phase::InfoPick);
  EXPECT_EQ(QApplication::focusWidget(), &w.map());
  EXPECT_EQ(g().ui.aids.mapFocus, g().s.currentCountry);
}

}  // namespace
}  // namespace zolga
