// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two timers of the window, driven by hand: the wall clock's second while a wait is
// pending, otherwise the tick; and the moment a player takes to see a prompt that came
// unasked. The one place the tests let time pass.
#include "base/Primitives.h"
#include "router/PhaseMachine.h"
#include "router/PromptGuard.h"
#include "support/TestGame.h"

namespace zolga::test {

// One second of the clock when a wait is pending; false when none is.
inline bool PassSecond(TestGame& t) {
  if (!t.g.ui.timWAIT) return false;
  t.clock.tick();
  WaitTick(t.g);
  return true;
}

// Lets the clock run until no wait is pending, or for `limit` seconds (a wait under an
// OK button never ends); returns the seconds it took.
inline int RunOutWait(TestGame& t, int limit = 100) {
  int seconds = 0;
  while (seconds < limit && PassSecond(t)) ++seconds;
  return seconds;
}

// A prompt that came unasked ignores what comes in its first moments: the player takes
// the time to see it. False when no prompt is guarded.
inline bool PassGuard(TestGame& t) {
  if (!Guarded(t.g)) return false;
  t.clock.advance(kGuardMsec);
  return true;
}

// A tick, when the tick would move the game on; false when it would not.
inline bool TickOn(Game& g) {
  if (!TickWouldAdvance(g)) return false;
  AutoTick(g);
  return true;
}

// One event with nobody at the controls: a second while a wait is pending, otherwise a
// tick. False when the game cannot go on by itself (a prompt, an OK, a stuck phase).
inline bool UnattendedStep(TestGame& t) { return PassSecond(t) || TickOn(t.g); }

}  // namespace zolga::test
