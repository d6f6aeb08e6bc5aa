// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs AutoTick and WaitTick on the event thread, only when they can do something:
// ticks come as fast as the event loop allows while the engine can advance; while a
// wait is pending, one wake-up at each change of the clock's second; while the game
// waits for the user, no timer at all (the music device loops by itself).
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace zolga {
struct Game;
}

namespace zolga::desktop {

class TickDriver : public QObject {
 public:
  // `afterTick` runs after each tick (mirror the window, then schedule again).
  TickDriver(Game& g, std::function<void()> afterTick);

  // Starts or stops the timers for the game's present state; call after every event.
  void schedule();
  // Stops both timers until the next schedule() (as the window closes).
  void pause();

  bool fastTicking() const { return fast_.isActive(); }
  bool waitArmed() const { return wait_.isActive(); }
  int waitInterval() const { return wait_.interval(); }
  unsigned autoTicks() const { return autoTicks_; }
  unsigned waitTicks() const { return waitTicks_; }
  // How long the fast timer has run in all (what computer play costs, waits left out).
  std::chrono::nanoseconds fastTime() const;

 private:
  void onFast();
  void onWait();
  void stopFast();

  Game& g_;
  std::function<void()> afterTick_;
  QTimer fast_;
  QTimer wait_;
  unsigned autoTicks_ = 0;
  unsigned waitTicks_ = 0;
  std::chrono::steady_clock::time_point fastSince_;
  std::chrono::nanoseconds fastTime_{0};
};

}  // namespace zolga::desktop
