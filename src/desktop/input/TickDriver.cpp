// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/TickDriver.h"

#include "base/Game.h"
#include "base/Primitives.h"
#include "router/PhaseMachine.h"

namespace zolga::desktop {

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
  // Timed from the wait's own look at the clock, so no change of the second is missed
  // however late this comes. The OK click schedules again.
  const int toWaitTick = MsecsToWaitTick(g_);
  if (toWaitTick >= 0) {
    if (!wait_.isActive()) wait_.start(toWaitTick);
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
  fastTime_ += std::chrono::steady_clock::now() - fastSince_;
}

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
