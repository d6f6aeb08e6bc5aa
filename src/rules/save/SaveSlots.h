#pragma once
// The three save slots.
#include <string>

namespace zolga {

struct Game;

// What the file menu is opened for.
enum class FileMenuUse { Load, Save };

void ShowFileMenu(Game& g, FileMenuUse use);
// Closes the menu, shows the turn again through `backToTurn`, then writes the slot.
void SaveGame(Game& g, int index, void (*backToTurn)(Game&));
void LoadGame(Game& g, int index);

}  // namespace zolga
