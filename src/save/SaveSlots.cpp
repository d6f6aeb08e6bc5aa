#include "save/SaveSlots.h"

#include "engine/Game.h"

namespace zolga {

// Placeholders until the save slots land.
void ShowFileMenu(Game&, const std::string&) {}
void FileClick(Game&, int) {}
void SaveGame(Game&, int) {}
void LoadGame(Game&, int) {}

}  // namespace zolga
