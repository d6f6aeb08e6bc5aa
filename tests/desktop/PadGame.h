// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game in the real window offscreen, on a fixed random seed, played by steps that the
// keyboard and the pad each carry out in their own way: the same steps must make the same
// game, down to the bytes of its saves.
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "WindowFixture.h"
#include "model/Borders.h"
#include "pad/VirtualPad.h"
#include "router/MapFocus.h"
#include "router/PromptGuard.h"

namespace zolga::test {

enum class Way { Keys, Pad };

class PadGame {
 public:
  explicit PadGame(Way way, const std::string& saveFolder) : way_(way) {
    platform.saves = saveFolder;
    // The same draws for both ways of playing.
    game.game().io.random = &fixed;
    game.load();
    w.show();
    if (way_ == Way::Pad) pad = std::make_unique<desktop::VirtualPad>(InputDevice::Xbox);
    poll();
    // A message box (a slot's word) answered as the way of playing answers it.
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (way_ == Way::Pad) {
        tap(PadButton::A);
      } else {
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    boxes.start();
  }

  Game& g() { return game.game(); }
  void poll() { game.pads().devices().poll(); }

  // A press and a release, each read by SDL on its own.
  void tap(PadButton b) {
    pad->hold(b, true);
    poll();
    pad->hold(b, false);
    poll();
  }

  // Menu button i of frame f.
  bool menu(FrameId f, int i) {
    if (!ready() || !g().ui.frame(f).visible) return false;
    if (way_ == Way::Keys) {
      QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_1 + i));
      return true;
    }
    for (int k = 0; k < 12 && !(g().ui.aids.pointedFrame == f && g().ui.aids.pointedButton == i); ++k)
      tap(PadButton::Down);
    if (g().ui.aids.pointedFrame != f || g().ui.aids.pointedButton != i) return false;
    tap(PadButton::A);
    return true;
  }

  // Country c (an index) picked on the map.
  bool pick(int c) {
    if (!ready()) return false;
    if (way_ == Way::Keys) {
      const std::string n = std::to_string(c + 1);
      for (char d : n) QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + (d - '0')));
      if (n.size() == 1) QTest::keyClick(&w, Qt::Key_Return);
      return true;
    }
    if (!WaitsForPick(g())) return false;
    for (PadButton b : path(g().ui.aids.mapFocus, c)) tap(b);
    if (g().ui.aids.mapFocus != c) return false;
    tap(PadButton::A);
    return true;
  }

  bool ok() {
    if (!ready()) return false;
    if (way_ == Way::Keys) {
      QTest::keyClick(&w, Qt::Key_Return);
    } else {
      tap(PadButton::A);
    }
    return true;
  }

  // 全部 and OK in the quantity dialog open.
  bool allAndOk(DialogId d) {
    if (!RunUntil([&] { return game.dialogWindow(d) != nullptr; })) return false;
    if (way_ == Way::Keys) {
      QTest::keyClick(game.dialogWindow(d), Qt::Key_End);
      QTest::keyClick(game.dialogWindow(d), Qt::Key_Return);
    } else {
      tap(PadButton::Y);
      tap(PadButton::A);
    }
    return RunUntil([&] { return !g().ui.dialog(d).open; });
  }

  // OK until frame f is shown.
  bool okUntil(FrameId f) {
    for (int steps = 0; steps < 20; ++steps) {
      if (!RunUntil([&] { return asks(); })) return false;
      if (g().ui.frame(f).visible) return true;
      if (!g().ui.okVisible) return false;
      ok();
    }
    return false;
  }

  // Answers whatever the game asks (OK, a battle's orders: fight, a question: 可) until
  // the user's own turn waits at its menu.
  bool toTheTurnsMenu() {
    for (int steps = 0; steps < 400; ++steps) {
      if (!RunUntil([&] { return asks(); })) return false;
      seen.insert(g().s.phase);
      const Display& ui = g().ui;
      if (g().s.phase == phase::Command && ui.frame(fraKUNI).visible) return true;
      if (ui.okVisible) {
        ok();
      } else if (ui.frame(fraIKUSA).visible) {
        ++orders;
        menu(fraIKUSA, 0);
      } else if (ui.frame(fraKAHI).visible) {
        menu(fraKAHI, 0);
      } else {
        return false;
      }
    }
    return false;
  }

  std::string slot(int n) const {
    std::ifstream in(platform.saves + "/SaveData" + std::to_string(n) + ".Dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  SeededRandom fixed{[] { return 20270103u; }};
  FakeMusic music;
  FakeEffect effect;
  FakePlatform platform;
  desktop::DesktopGame game{MakeTestPictures(), music, effect, platform};
  desktop::MainWindow& w = game.window();
  std::unique_ptr<desktop::VirtualPad> pad;
  // A battle's orders given so far, and the phases the game asked in.
  int orders = 0;
  std::set<int> seen;

 private:
  // The game waits for the user: OK, a menu, a pick or a dialog.
  bool asks() {
    const Display& ui = g().ui;
    if (ui.okVisible || ui.anyDialogOpen() || WaitsForPick(g())) return true;
    for (const Frame& f : ui.frames)
      if (f.visible) return true;
    return false;
  }
  // Keys and clicks reach the game: no unbidden prompt's guard holds them off.
  bool ready() { return RunUntil([&] { return !GuardAwaitsDrawing(g()) && !Guarded(g()); }); }

  // The d-pad's presses from country `from` to `to`, the shortest along the borders.
  std::deque<PadButton> path(int from, int to) {
    constexpr PadButton arrows[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
    constexpr int dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    std::vector<int> prev(kCountries, -2), how(kCountries, -1);
    std::deque<int> queue{from};
    prev[static_cast<std::size_t>(from)] = -1;
    while (!queue.empty()) {
      const int c = queue.front();
      queue.pop_front();
      for (int a = 0; a < 4; ++a) {
        const int n = NeighbourToward(g(), c, dirs[a][0], dirs[a][1]);
        if (n < 0 || prev[static_cast<std::size_t>(n)] != -2) continue;
        prev[static_cast<std::size_t>(n)] = c;
        how[static_cast<std::size_t>(n)] = a;
        queue.push_back(n);
      }
    }
    std::deque<PadButton> presses;
    for (int c = to; c != from && c >= 0 && prev[static_cast<std::size_t>(c)] != -2; c = prev[static_cast<std::size_t>(c)])
      presses.push_front(arrows[how[static_cast<std::size_t>(c)]]);
    return presses;
  }

  Way way_;
  QTimer boxes;
};

}  // namespace zolga::test
