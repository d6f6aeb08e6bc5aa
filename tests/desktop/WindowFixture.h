// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window of a game wired to fake music, effect and platform, shown offscreen,
// and helpers that drive it with real mouse and key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "base/Phases.h"
#include "desktop/DesktopGame.h"
#include "drawing/WindowLayout.h"
#include "support/TestGame.h"
#include "router/PhaseTable.h"
#include "rules/save/SaveFolder.h"
#include "view/Dialogs.h"

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zolga::test {

// Lets the event loop run (timers included) until `done` or the limit, which is generous:
// on a busy machine a game's second may take several.
constexpr int kRunLimitMs = 60000;
inline bool RunUntil(const std::function<bool()>& done, int limitMs = kRunLimitMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > limitMs) return false;
    QTest::qWait(5);
  }
  return true;
}

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every window starts on an empty data folder of its own, as on a first run.
    platform.saves = saves.path().string();
    game.load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  Game& g() { return game.game(); }
  QPoint MapPoint(int x, int y) const { return {desktop::kPicBorder + x, desktop::kPicBorder + y}; }
  QPoint MarkerCentre(int country) const {
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(country)];
    return MapPoint(m.x + 4, m.y + 4);
  }
  void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
  void ClickMenu(FrameId f, int i) { Click(w.frame(f).button(i)); }
  void HoverMap(QPoint p) { QTest::mouseMove(&w.map(), p); }
  void ClickMap(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseMove(&w.map(), p);
    QTest::mouseClick(&w.map(), b, {}, p);
  }
  // A key as the window system delivers it: press, then release.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&w, key, mods); }
  void SendKey(QEvent::Type type, Qt::Key key, bool autoRepeat, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(&w, &e);
  }

  // From the title through scenario 0, country 1's force and level 1 into the first turn.
  void StartNewGame() {
    ClickMenu(fraMODE, 0);
    ClickMenu(fraSENA, 0);
    HoverMap(MarkerCentre(0));
    ClickMap(MarkerCentre(0));
    ClickMenu(fraKAHI, 0);
    ClickMenu(fraLV, 1);
  }
  // In the user's turn of country 1: country 2 goes over to force 1, and 侵攻 is chosen,
  // its food agreed to and country 2 picked, up to the question before 可.
  void PickCountry2ToInvade() {
    g().s.country(1).owner = 1;
    g().s.country(1).truceMonths = 0;
    ClickMenu(fraKUNI, 1);
    ClickMenu(fraGUNZI, 0);
    ClickMenu(fraKAHI, 0);
    ClickMap(MarkerCentre(1));
  }
  // The first scenario's map, its first country current, without playing up to a turn.
  void PickFirstScenario() {
    ClickMenu(fraMODE, 0);
    ClickMenu(fraSENA, 0);
  }
  // A quantity dialog opened by the core as a command would, for the current country.
  desktop::QuantityDialogWindow* OpenDialog(DialogId d) {
    g().s.phase = DialogPhase(d);
    if (d == DialogId::HEI) OpenHireDialog(g());
    if (d == DialogId::KOME) OpenSaleDialog(g());
    if (d == DialogId::INPUT) OpenTransportDialog(g());
    game.refresh();
    return game.dialogWindow(d);
  }
  bool WaitForPhase(int phase, int limitMs = kRunLimitMs) {
    return RunUntil([&] { return g().s.phase == phase; }, limitMs);
  }
  bool FrameShown(FrameId f) { return w.frame(f).isVisible(); }

  SaveFolder saves;
  FakeMusic music;
  FakeEffect effect;
  FakePlatform platform;
  desktop::DesktopGame game{MakeTestPictures(), music, effect, platform};
  desktop::MainWindow& w = game.window();
};

}  // namespace zolga::test
