// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/PromptGuard.h"

#include "base/Game.h"
#include "battle/BattleRules.h"
#include "router/PhaseTable.h"

namespace zolga {

namespace {
// The player has something to answer: OK, a menu or a dialog.
bool PromptShown(const Display& ui) {
  if (ui.okVisible || ui.anyDialogOpen()) return true;
  for (const Frame& f : ui.frames)
    if (f.visible) return true;
  return false;
}

int Now(Game& g) { return g.io.clock->msecOfDay(); }
}  // namespace

void GuardNewPrompt(Game& g, const PhaseRow& row) {
  if (!row.unbidden || g.io.clock == nullptr || !PromptShown(g.ui)) return;
  // His own turn's prompt follows his own last word, however long the computers took.
  if (UserOwns(g.s, g.s.currentCountry)) return;
  g.guard = PromptGuard{true, false, Now(g)};
}

bool Guarded(Game& g) {
  PromptGuard& guard = g.guard;
  if (!guard.armed) return false;
  // Across midnight too: the clock gives the time of day.
  const int elapsed = ((Now(g) - guard.since) % kMsecPerDay + kMsecPerDay) % kMsecPerDay;
  if (elapsed < kGuardMsec) return true;
  guard = PromptGuard{};
  return false;
}

bool GuardAwaitsDrawing(const Game& g) { return g.guard.armed && !g.guard.drawn; }

void GuardDrawn(Game& g) {
  if (!GuardAwaitsDrawing(g)) return;
  g.guard.drawn = true;
  g.guard.since = Now(g);
}

}  // namespace zolga
