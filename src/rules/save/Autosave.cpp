// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/Autosave.h"

#include <string>
#include <vector>

#include "base/Game.h"
#include "base/Phases.h"
#include "model/Calendar.h"
#include "save/AutosaveFiles.h"
#include "save/GameFiles.h"
#include "save/SaveSlots.h"
#include "save/SlotFiles.h"
#include "save/SlotSummary.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
std::string Folder(const Game& g) { return g.io.platform->saveFolder(); }

void TellFailure(Game& g) {
  if (g.autosave.failureTold) return;
  g.autosave.failureTold = true;
  const std::string text = Tr("自動記録できませんでした");
  g.chronicle.add(g.s.year, g.s.month, text);
  // The strip says it too, until the player next clicks or types.
  g.autosave.failuresTold += 1;
}

bool SameTurn(const AutosaveRun& last, const GameState& s) {
  return last.written && last.year == s.year && last.month == s.month && last.country == s.currentCountry;
}

// This run's note of an autosave of the turn `s` begins, written or resumed.
AutosaveRun Autosaved(const GameState& s) {
  AutosaveRun run;
  run.written = true;
  run.year = s.year;
  run.month = s.month;
  run.country = s.currentCountry;
  return run;
}

struct Resumable {
  std::string path;
  SlotSummary summary;
};

// The autosaves that load, the newest first; a place left empty or damaged is passed over.
std::vector<Resumable> ResumableAutosaves(const Game& g) {
  std::vector<Resumable> out;
  for (int age = 0; age < kAutosaveCount; ++age) {
    std::string path = AutosavePathAt(Folder(g), age);
    SlotSummary summary = ReadSlotSummary(path);
    if (summary.kind == SlotSummary::Kind::Saved) out.push_back({std::move(path), std::move(summary)});
  }
  return out;
}
}  // namespace

bool SaveAllowed(const Game& g) { return g.s.phase == phase::Command && !g.ui.anyDialogOpen(); }

bool WriteAutosave(Game& g) {
  const std::string folder = Folder(g);
  // Even when the older ones cannot be moved back, the turn in play is written.
  if (!SameTurn(g.autosave, g.s)) RotateAutosaves(folder);
  if (!WriteGameFile(g, AutosavePath(folder))) {
    TellFailure(g);
    return false;
  }
  g.autosave = Autosaved(g.s);
  return true;
}

void OfferContinue(Game& g) {
  const std::vector<Resumable> found = ResumableAutosaves(g);
  g.autosave.offered.clear();
  for (const Resumable& r : found)
    g.autosave.offered.push_back({r.path, r.summary.year, r.summary.month, r.summary.country});
  Frame& mode = g.ui.frame(fraMODE);
  for (int i = 0; i <= kOlderAutosaveButtons; ++i) {
    Button& b = mode.buttons[static_cast<std::size_t>(kContinueButton + i)];
    b.visible = i < static_cast<int>(found.size());
    b.hint = b.visible ? SlotTooltip(found[static_cast<std::size_t>(i)].summary) : std::string();
    if (i == 0 || !b.visible) continue;
    const SlotSummary& s = found[static_cast<std::size_t>(i)].summary;
    // TRANSLATORS: the button of an older autosave at the title, which must stay short:
    // the month, 1 to 12 (%1$s), and the number of the country whose turn it begins
    // (%2$s). The year is in the button's hint and on the strip.
    b.caption = Format(Tr("%1$s月・%2$s番国"), {std::to_string(s.month + 1), std::to_string(s.country + 1)});
  }
}

void ContinueGame(Game& g, int older) {
  const std::vector<OfferedAutosave> offered = g.autosave.offered;
  if (older < 0 || older >= static_cast<int>(offered.size()) ||
      !ResumeGame(g, offered[static_cast<std::size_t>(older)].path)) {
    OfferContinue(g);
    return;
  }
  // The newest resumed is this game's autosave already: its turn autosaved again takes
  // its own place. An older one starts a line of play of its own, whose first autosave
  // moves the others back.
  if (older == 0) g.autosave = Autosaved(g.s);
}

}  // namespace zolga
