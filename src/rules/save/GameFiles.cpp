#include "save/GameFiles.h"

#include <filesystem>

#include "base/Game.h"
#include "save/SaveFormat.h"
#include "save/SlotFiles.h"

namespace zolga {

bool WriteGameFile(const Game& g, const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return MakeSlotFolder(folder) && WriteSlotFile(path, WriteSave(g.s));
}

bool ReadGameFile(Game& g, const std::string& path) {
  std::string text;
  return ReadSlotFile(path, text) && ParseSave(text, g.s);
}

}  // namespace zolga
