// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Primitives.h"

#include "base/Game.h"
#include "base/Phases.h"

namespace zolga {

// Sets the panel's text, switches menus and counts a wait down by the clock's changing second.
// StartWait arms the wait, WaitTick uses it up, and MsecsToWaitTick times the next tick. They
// share g.wait and timWAIT.
void ShowPrompt(Game& g, std::string text) {
  g.ui.lblMES.text = std::move(text);
  ++g.ui.messageRepaints;
}

void ShowMessage(Game& g, std::string text) {
  ShowPrompt(g, std::move(text));
  // The title's prompts are no events of a game: the chronicle begins with its first turn.
  if (g.s.phase >= phase::NextTurn) g.chronicle.add(g.s.year, g.s.month, g.ui.lblMES.text);
}

void StartWait(Game& g) {
  // Added, not set: starting again during a wait lengthens it.
  g.wait.seconds += 1;
  g.wait.lastLook = g.io.clock->msecOfDay();
  g.ui.timWAIT = true;
}

void ShowYesNoMenu(Game& g) { ShowOnlyMenu(g.ui, fraKAHI); }

void ShowOkButton(Game& g) {
  HideMenuGroup(g.ui);
  g.ui.okVisible = true;
}

bool WaitCanAdvance(const Game& g) { return g.ui.timWAIT && !g.ui.okVisible; }

void WaitTick(Game& g) {
  if (!WaitCanAdvance(g)) return;
  const int now = g.io.clock->msecOfDay();
  const bool changed = SecondOf(now) != SecondOf(g.wait.lastLook);
  g.wait.lastLook = now;
  if (!changed) return;
  g.wait.seconds -= 1;
  if (g.wait.seconds <= 0) g.ui.timWAIT = false;
}

int MsecsToWaitTick(const Game& g) {
  if (!WaitCanAdvance(g)) return -1;
  // Adding a day keeps this non-negative across midnight: from 86399900 to 50 is 150 ms, past the
  // 100 left, so the result is 0.
  const int since = ((g.io.clock->msecOfDay() - g.wait.lastLook) % kMsecPerDay + kMsecPerDay) % kMsecPerDay;
  const int toChange = 1000 - g.wait.lastLook % 1000;
  return since < toChange ? toChange - since : 0;
}

}  // namespace zolga
