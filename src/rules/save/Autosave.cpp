// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/Autosave.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "save/GameFiles.h"
#include "save/SaveSlots.h"
#include "save/SlotFiles.h"
#include "save/SlotSummary.h"
#include "text/Translate.h"

namespace zolga {

namespace {
std::string ThePath(const Game& g) { return AutosavePath(g.io.platform->saveFolder()); }

void TellFailure(Game& g) {
  // One notice for each run of failures; without this a folder that cannot be written would be
  // reported at every autosave.
  if (g.autosave.failureTold) return;
  g.autosave.failureTold = true;
  const std::string text = Tr("自動記録できませんでした");
  g.chronicle.add(g.s.year, g.s.month, text);
  // The strip says it too, until the player next clicks or types.
  g.autosave.failuresTold += 1;
}
}  // namespace

bool SaveAllowed(const Game& g) { return g.s.phase == phase::Command && !g.ui.anyDialogOpen(); }

bool WriteAutosave(Game& g) {
  // A failed write keeps the year, month and country of the last good autosave on record; only the
  // failure marks change.
  if (!WriteGameFile(g, ThePath(g))) {
    TellFailure(g);
    return false;
  }
  // Replacing the whole record also ends a run of failures, so the next one is told again.
  g.autosave = AutosaveRun{true, g.s.year, g.s.month, g.s.currentCountry, false};
  return true;
}

void OfferContinue(Game& g) {
  Button& b = g.ui.frame(fraMODE).buttons[kContinueButton];
  const SlotSummary summary = ReadSlotSummary(ThePath(g));
  b.visible = summary.kind == SlotSummary::Kind::Saved;
  b.hint = b.visible ? SlotTooltip(summary) : std::string();
}

void ContinueGame(Game& g) {
  // After a failed load the summary is read afresh, so the button stays only if the file still
  // reads as saved.
  if (!ResumeGame(g, ThePath(g))) OfferContinue(g);
}

}  // namespace zolga
