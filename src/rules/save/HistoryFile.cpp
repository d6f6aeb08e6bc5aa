// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/HistoryFile.h"

#include <unistd.h>

#include "base/History.h"
#include "model/GameState.h"
#include "save/SlotFiles.h"

namespace zolga {

// Keeps a game's history in a companion file named after its slot. Both functions below take the
// slot's own path and get the companion's name here; a path without ".Dat" just gains ".history".
std::string HistoryPath(const std::string& slotPath) {
  const std::string dat = ".Dat";
  const bool endsInDat = slotPath.size() >= dat.size() && slotPath.compare(slotPath.size() - dat.size(), dat.size(), dat) == 0;
  return (endsInDat ? slotPath.substr(0, slotPath.size() - dat.size()) : slotPath) + ".history";
}

bool SaveHistoryBeside(const std::string& slotPath, const History& h) {
  const std::string path = HistoryPath(slotPath);
  if (WriteSlotFile(path, WriteHistory(h))) return true;
  // An older game's history that ends in the same month would else pass for this one's.
  ::unlink(path.c_str());
  return false;
}

void LoadHistoryBeside(const std::string& slotPath, const GameState& s, History& h) {
  std::string text;
  // Parsing gets the loaded year and month as well as the text.
  if (ReadSlotFile(HistoryPath(slotPath), text) && ParseHistory(text, s.year, s.month, h)) return;
  h.clear();
  h.note(s);
}

}  // namespace zolga
