// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/PhaseMachine.h"

#include "audio/Music.h"
#include "base/Game.h"
#include "router/Input.h"
#include "router/PhaseTable.h"
#include "router/PromptGuard.h"

namespace zolga {

void OkClick(Game& g) {
  // Hidden before the step runs, so a step that shows OK again has the last word.
  g.ui.okVisible = false;
  // Looked up before the step, which may change the phase: GuardNewPrompt is told which row acted.
  const PhaseRow& row = PhaseRowOf(g.s.phase);
  if (row.ok == nullptr) return;
  row.ok(g);
  GuardNewPrompt(g, row);
}

void YesNoClick(Game& g, int index) {
  if (const Choice yesNo = PhaseRowOf(g.s.phase).yesNo) yesNo(g, index);
}

bool TickWouldAdvance(const Game& g) {
  return !g.ui.timWAIT && !g.ui.okVisible && PhaseRowOf(g.s.phase).tick != nullptr;
}

void AutoTick(Game& g) {
  KeepMusicPlaying(g);
  if (TickWouldAdvance(g)) {
    const PhaseRow& row = PhaseRowOf(g.s.phase);
    row.tick(g);
    GuardNewPrompt(g, row);
  }
  // Runs on each tick, even when no step was due.
  RefreshAdvice(g);
}

}  // namespace zolga
