/*
 * Drives the game's two ticks from Qt timers: a zero-interval one runs AutoTick while
 * TickWouldAdvance holds, and a single-shot one runs WaitTick just after the clock's second
 * changes. schedule() fits both timers to the game's state, so it has to be called again when that
 * state changes, and after each WaitTick for the next one to come.
 */
#include "desktop/TickDriver.h"

#include <QTime>

#include "base/Game.h"
#include "base/Primitives.h"
#include "router/PhaseMachine.h"

namespace zolga::desktop {

// At 250 ms into a second this gives 751, and at 999 it gives 2.
int MsecsToNextSecond(int msecOfSecond) {
  // One millisecond past the change, so the new second is surely there when we look.
  return 1000 - msecOfSecond + 1;
}

TickDriver::TickDriver(Game& g, std::function<void()> afterTick) : g_(g), afterTick_(std::move(afterTick)) {
  fast_.setInterval(0);
  fast_.setTimerType(Qt::PreciseTimer);
  wait_.setSingleShot(true);
  wait_.setTimerType(Qt::PreciseTimer);
  connect(&fast_, &QTimer::timeout, this, &TickDriver::onFast);
  connect(&wait_, &QTimer::timeout, this, &TickDriver::onWait);
}

void TickDriver::schedule() {
  if (TickWouldAdvance(g_)) {
    if (!fast_.isActive()) {
      fastSince_ = std::chrono::steady_clock::now();
      fast_.start();
    }
  } else if (fast_.isActive()) {
    stopFast();
  }
  // WaitTick makes no progress while OK is shown; the OK click schedules again.
  if (g_.ui.timWAIT && !g_.ui.okVisible) {
    // A wait already running is left alone, as it aims at the coming second.
    if (!wait_.isActive()) wait_.start(MsecsToNextSecond(QTime::currentTime().msec()));
  } else if (wait_.isActive()) {
    wait_.stop();
  }
}

void TickDriver::pause() {
  if (fast_.isActive()) stopFast();
  wait_.stop();
}

void TickDriver::stopFast() {
  fast_.stop();
  // fastSince_ counts only while fast_ is active, so callers check that first; otherwise a stretch
  // would be added twice.
  fastTime_ += std::chrono::steady_clock::now() - fastSince_;
}

// Includes the stretch still running.
std::chrono::nanoseconds TickDriver::fastTime() const {
  return fastTime_ + (fast_.isActive() ? std::chrono::steady_clock::now() - fastSince_ : std::chrono::nanoseconds(0));
}

void TickDriver::onFast() {
  ++autoTicks_;
  AutoTick(g_);
  afterTick_();
}

void TickDriver::onWait() {
  ++waitTicks_;
  WaitTick(g_);
  afterTick_();
}

}  // namespace zolga::desktop
