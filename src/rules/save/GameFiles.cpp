// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/GameFiles.h"

#include <filesystem>

#include "base/Game.h"
#include "save/HistoryFile.h"
#include "save/SaveFormat.h"
#include "save/SlotFiles.h"

namespace zolga {

bool WriteGameFile(const Game& g, const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!MakeSlotFolder(folder) || !WriteSlotFile(path, WriteSave(g.s))) return false;
  // The save is what counts: without its history the load starts one anew.
  SaveHistoryBeside(path, g.history);
  return true;
}

bool ReadGameFile(Game& g, const std::string& path) {
  std::string text;
  if (!ReadSlotFile(path, text) || !ParseSave(text, g.s)) return false;
  LoadHistoryBeside(path, g.s, g.history);
  return true;
}

}  // namespace zolga
