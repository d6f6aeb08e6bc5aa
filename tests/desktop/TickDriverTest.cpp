// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's wait timer wakes where the core's wait says, timed from StartWait's own
// look at the clock rather than from a later one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "base/Primitives.h"
#include "input/TickDriver.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

TEST(TickDriver, AWaitArmedJustBeforeTheSecondChangesWakesAtOnceWhenScheduledLate) {
  test::TestGame t;
  t.clock.now = 10;
  t.clock.msec = 994;
  t.g.wait.seconds = 1;
  StartWait(t.g);
  desktop::TickDriver* driver = nullptr;
  desktop::TickDriver ticks(t.g, [&] { driver->schedule(); });
  driver = &ticks;

  t.clock.now = 11;
  t.clock.msec = 2;  // the window gets to schedule 8 ms after the arming
  ticks.schedule();
  ASSERT_TRUE(ticks.waitArmed());
  EXPECT_EQ(ticks.waitInterval(), 0) << "the first change of the second has come already";

  QElapsedTimer spent;
  spent.start();
  while (ticks.waitTicks() == 0 && spent.elapsed() < 60000) QCoreApplication::processEvents();
  ASSERT_EQ(ticks.waitTicks(), 1u);
  EXPECT_EQ(t.g.wait.seconds, 1);
  EXPECT_TRUE(ticks.waitArmed());
  EXPECT_EQ(ticks.waitInterval(), 998) << "the next change, at 12.000";
}

}  // namespace
}  // namespace zolga
