// SPDX-License-Identifier: GPL-3.0-or-later
// The keys in the real window: digits by their place on the keyboard on any layout,
// a press and its release matched by the physical key, auto-repeat ignored.
#include "WindowFixture.h"
#include "HeldKeys.h"
#include "input/KeyStrokes.h"
#include "input/Keys.h"

namespace zolga {
namespace {

using test::WindowFixture;

using Keys = WindowFixture;

TEST_F(Keys, AHeldKeyActsOnceForItsRealRelease) {
  // "1" held: the auto-repeat pairs arrive between the press and the release.
  SendKey(QEvent::KeyPress, Qt::Key_1, false);
  for (int i = 0; i < 5; ++i) {
    SendKey(QEvent::KeyRelease, Qt::Key_1, true);
    SendKey(QEvent::KeyPress, Qt::Key_1, true);
  }
  EXPECT_TRUE(FrameShown(fraMODE)) << "nothing acts before the release";
  SendKey(QEvent::KeyRelease, Qt::Key_1, false);
  // One action: the scenario menu, not a scenario chosen from it.
  EXPECT_TRUE(FrameShown(fraSENA));
  EXPECT_EQ(g().s.phase, phase::Title);
}

// The top row's "1" at the title. Once, it opens the scenario menu; twice, it picks a
// scenario from it.
class HeldKey : public WindowFixture, public ::testing::WithParamInterface<test::HeldCase> {};

TEST_P(HeldKey, ActsOnceHoweverQtMarksTheRepeatPairs) {
  test::SendHeld(&w, GetParam(), Qt::Key_1, Qt::NoModifier, 10, QStringLiteral("1"));
  EXPECT_EQ(g().s.phase, GetParam().once ? phase::Title : phase::PickForce);
  EXPECT_EQ(FrameShown(fraSENA), GetParam().once);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey, ::testing::ValuesIn(test::kHeldCases), test::HeldCaseName);

// The mechanism itself: one stroke begun and ended for each key held.
class Strokes : public ::testing::TestWithParam<test::HeldCase> {};

TEST_P(Strokes, AHeldKeyBeginsAndEndsOneStroke) {
  desktop::KeyStrokes strokes;
  int begun = 0, ended = 0;
  for (const test::TimedKey& k : GetParam().events) {
    QKeyEvent e(k.type, Qt::Key_Tab, Qt::NoModifier, 23, 0, 0, QString(), k.autoRepeat);
    e.setTimestamp(k.time);
    if (k.type == QEvent::KeyPress) begun += strokes.press(e);
    if (k.type == QEvent::KeyRelease) ended += strokes.release(e);
  }
  const int expected = GetParam().once ? 1 : 2;
  EXPECT_EQ(begun, expected);
  EXPECT_EQ(ended, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, Strokes, ::testing::ValuesIn(test::kHeldCases), test::HeldCaseName);

TEST_F(Keys, SpaceAndEnterPressNoButton) {
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_0}) Key(k);
  EXPECT_TRUE(FrameShown(fraMODE));
  EXPECT_FALSE(FrameShown(fraSENA));
  EXPECT_EQ(g().s.phase, phase::Title);
}

TEST_F(Keys, KeypadDigitsActLikeTheMainKeyboard) {
  Key(Qt::Key_1, Qt::KeypadModifier);
  EXPECT_TRUE(FrameShown(fraSENA));
  Key(Qt::Key_3, Qt::KeypadModifier);  // フェブロの灯火
  EXPECT_EQ(g().s.phase, phase::PickForce);
  EXPECT_FALSE(FrameShown(fraSENA));
}

TEST_F(Keys, AReleaseWithoutItsPressInThisWindowDoesNothing) {
  // As when Enter is pressed in a dialog and let go after the dialog has closed.
  SendKey(QEvent::KeyRelease, Qt::Key_1, false);
  EXPECT_TRUE(FrameShown(fraMODE));
  EXPECT_FALSE(FrameShown(fraSENA));
}

// A key as X11 delivers it: Qt's key and text from the layout, the scan code from the
// key's place on the keyboard.
struct NativeKey {
  Qt::Key key;
  const char* text;
  quint32 scanCode;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

void SendNative(QWidget& w, QEvent::Type type, const NativeKey& k, bool autoRepeat = false) {
  QKeyEvent e(type, k.key, k.mods, k.scanCode, 0, 0, QString::fromUtf8(k.text), autoRepeat);
  QApplication::sendEvent(&w, &e);
}

// The top row of a French keyboard: digits only with Shift.
const NativeKey kAzerty1{Qt::Key_Ampersand, "&", 10};
const NativeKey kAzerty2{Qt::Key_Eacute, "é", 11};
const NativeKey kAzerty3{Qt::Key_QuoteDbl, "\"", 12};

TEST_F(Keys, TopRowKeysActByTheirPlaceOnAFrenchKeyboard) {
  for (const NativeKey& k : {kAzerty1}) {
    SendNative(w, QEvent::KeyPress, k);
    SendNative(w, QEvent::KeyRelease, k);
  }
  EXPECT_TRUE(FrameShown(fraSENA)) << "the key of 1 opened the scenario menu";
  SendNative(w, QEvent::KeyPress, kAzerty3);
  SendNative(w, QEvent::KeyRelease, kAzerty3);
  EXPECT_EQ(g().s.phase, phase::PickForce) << "the key of 3 picked a scenario";
  EXPECT_EQ(g().s.year, 1578) << "the third scenario";
}

TEST_F(Keys, ShiftedDigitsActOnceWhateverShiftDidBetweenPressAndRelease) {
  // Shift+1 on a US keyboard gives "!"; Shift let go first, the release comes as "1".
  SendNative(w, QEvent::KeyPress, {Qt::Key_Exclam, "!", 10, Qt::ShiftModifier});
  for (int i = 0; i < 3; ++i) {
    SendNative(w, QEvent::KeyRelease, {Qt::Key_Exclam, "!", 10, Qt::ShiftModifier}, true);
    SendNative(w, QEvent::KeyPress, {Qt::Key_Exclam, "!", 10, Qt::ShiftModifier}, true);
  }
  EXPECT_TRUE(FrameShown(fraMODE)) << "nothing acts before the release";
  SendNative(w, QEvent::KeyRelease, {Qt::Key_1, "1", 10});
  EXPECT_TRUE(FrameShown(fraSENA)) << "one action for the key";
  EXPECT_EQ(g().s.phase, phase::Title);
  // On a French keyboard Shift gives the digit; let go the other way round.
  SendNative(w, QEvent::KeyPress, {Qt::Key_2, "2", 11, Qt::ShiftModifier});
  SendNative(w, QEvent::KeyRelease, kAzerty2);
  EXPECT_EQ(g().s.phase, phase::PickForce);
  EXPECT_EQ(g().s.year, 1568) << "the second scenario";
}

TEST_F(Keys, AReleaseOfAnotherKeyWithTheSameCharacterDoesNothing) {
  // The keypad's 1 pressed, the top row's 1 let go: not the same key.
  SendNative(w, QEvent::KeyPress, {Qt::Key_1, "1", 87, Qt::KeypadModifier});
  SendNative(w, QEvent::KeyRelease, {Qt::Key_1, "1", 10});
  EXPECT_FALSE(FrameShown(fraSENA));
  SendNative(w, QEvent::KeyRelease, {Qt::Key_1, "1", 87, Qt::KeypadModifier});
  EXPECT_TRUE(FrameShown(fraSENA));
}

TEST(KeyCodes, NativeKeysMapToTheGameCodes) {
  struct Case {
    const char* name;
    NativeKey key;
    int code;
  };
  const Case cases[] = {
      {"US 1", {Qt::Key_1, "1", 10}, 49},
      {"US Shift+9", {Qt::Key_ParenLeft, "(", 18, Qt::ShiftModifier}, 57},
      {"French 1", kAzerty1, 49},
      {"French 2", kAzerty2, 50},
      {"French 9", {Qt::Key_Ccedilla, "ç", 18}, 57},
      {"top-row 0", {Qt::Key_Agrave, "à", 19}, 48},
      {"keypad 1", {Qt::Key_1, "1", 87, Qt::KeypadModifier}, 97},
      {"keypad 9", {Qt::Key_9, "9", 81, Qt::KeypadModifier}, 105},
      {"Enter", {Qt::Key_Return, "\r", 36}, 13},
      {"keypad Enter", {Qt::Key_Enter, "\r", 104, Qt::KeypadModifier}, 13},
      {"the key after 0", {Qt::Key_Minus, "-", 20}, -1},
      {"Q", {Qt::Key_Q, "q", 24}, -1},
      {"no scan code", {Qt::Key_4, "4", 0}, 52},
      {"Shift+Tab as Tab with Shift", {Qt::Key_Tab, "\t", 23, Qt::ShiftModifier}, 1009},
      {"Shift+Tab", {Qt::Key_Backtab, "", 23, Qt::ShiftModifier}, 1009},
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyRelease, c.key.key, c.key.mods, c.key.scanCode, 0, 0, QString::fromUtf8(c.key.text));
    EXPECT_EQ(desktop::GameKeyCode(e), c.code) << c.name;
  }
}

TEST(KeyCodes, QtKeysMapToTheGameCodes) {
  struct Case {
    int key;
    bool keypad;
    int code;
  };
  const Case cases[] = {{Qt::Key_1, false, 49}, {Qt::Key_9, false, 57}, {Qt::Key_1, true, 97},
                        {Qt::Key_9, true, 105}, {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13},
                        {Qt::Key_0, false, 48}, {Qt::Key_0, true, 96}, {Qt::Key_A, false, -1},
                        // The map's focus: the arrows, Tab both ways and Space.
                        {Qt::Key_Left, false, 37}, {Qt::Key_Up, false, 38}, {Qt::Key_Right, false, 39},
                        {Qt::Key_Down, false, 40}, {Qt::Key_Tab, false, 9}, {Qt::Key_Backtab, false, 1009},
                        {Qt::Key_Space, false, 32}, {Qt::Key_PageUp, false, -1}};
  for (const Case& c : cases) EXPECT_EQ(desktop::GameKeyCode(c.key, c.keypad), c.code) << c.key << " " << c.keypad;
}

}  // namespace
}  // namespace zolga
