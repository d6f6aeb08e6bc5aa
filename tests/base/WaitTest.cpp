// SPDX-License-Identifier: GPL-3.0-or-later
// A wait of n (its seconds after StartWait) lasts more than n - 1 and at most n seconds,
// wherever in a second it is armed and however late its driver first asks when to wake.
#include <gtest/gtest.h>

#include "base/Game.h"
#include "base/Primitives.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

// A clock the test moves by whole milliseconds, midnight included.
struct StepClock : Clock {
  long long t = 0;
  int msecOfDay() override { return static_cast<int>(t % kMsecPerDay); }
};

struct WaitRun {
  long long lasted;  // ms from StartWait to the WaitTick that ended the wait
  int looks;         // WaitTick calls it took
};

// Drives the wait as the desktop does: the first question comes `late` ms after
// StartWait, then each wake-up falls where MsecsToWaitTick says.
WaitRun Drive(long long armedAt, int late, int seconds) {
  test::TestGame t;
  StepClock clock;
  clock.t = armedAt;
  t.g.io.clock = &clock;
  t.g.wait.seconds = seconds;
  StartWait(t.g);
  clock.t += late;
  WaitRun run{0, 0};
  while (t.g.ui.timWAIT && run.looks < 100) {
    const int wake = MsecsToWaitTick(t.g);
    EXPECT_GE(wake, 0);
    clock.t += wake;
    WaitTick(t.g);
    ++run.looks;
  }
  run.lasted = clock.t - armedAt;
  return run;
}

TEST(Wait, LastsMoreThanNMinusOneAndAtMostNSecondsWhereverItIsArmed) {
  const long long day = kMsecPerDay;
  const long long arming[] = {10'000, 10'001, 10'500, 10'994, 10'999, day - 6, day - 1000};
  const int lateness[] = {0, 1, 8, 600, 999};
  const int waits[] = {0, 1, 3};  // a wait of 1, the usual 1 + 1, a staff roll page
  for (long long armedAt : arming)
    for (int late : lateness)
      for (int w : waits) {
        const int n = w + 1;
        const WaitRun run = Drive(armedAt, late, w);
        EXPECT_GT(run.lasted, 1000LL * (n - 1)) << armedAt << " +" << late << " n=" << n;
        EXPECT_LE(run.lasted, 1000LL * n) << armedAt << " +" << late << " n=" << n;
        // One look per change of the second: no early wake-up, no second missed.
        EXPECT_EQ(run.looks, n) << armedAt << " +" << late << " n=" << n;
      }
}

TEST(Wait, ArmedJustBeforeTheSecondChangesAndAskedJustAfterWakesAtOnce) {
  // Armed at x.994 and asked 8 ms later: the first change has come already.
  const WaitRun run = Drive(10'994, 8, 1);
  EXPECT_EQ(run.lasted, 1006);
}

TEST(Wait, NoWakeUpWhileNoWaitCanCount) {
  test::TestGame t;
  EXPECT_EQ(MsecsToWaitTick(t.g), -1);
  t.g.wait.seconds = 1;
  StartWait(t.g);
  EXPECT_GE(MsecsToWaitTick(t.g), 0);
  ShowOkButton(t.g);
  EXPECT_EQ(MsecsToWaitTick(t.g), -1) << "OK holds the wait";
}

}  // namespace
}  // namespace zolga
