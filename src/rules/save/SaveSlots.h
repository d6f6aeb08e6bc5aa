// SPDX-License-Identifier: GPL-3.0-or-later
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
// Loads the game saved at `path` and starts it from the beginning of the saved turn;
// when the file cannot be loaded, says so in a box and leaves everything as it was.
bool ResumeGame(Game& g, const std::string& path);

}  // namespace zolga
