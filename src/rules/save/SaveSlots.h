#pragma once
// The three save slots.
#include <string>

namespace zolga {

struct Game;

void ShowFileMenu(Game& g, const std::string& word);
// Closes the menu, shows the turn again through `backToTurn`, then writes the slot.
void SaveGame(Game& g, int index, void (*backToTurn)(Game&));
void LoadGame(Game& g, int index);

}  // namespace zolga
