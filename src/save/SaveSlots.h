#pragma once
// The three save slots.
#include <string>

namespace zolga {

struct Game;

void ShowFileMenu(Game& g, const std::string& word);
// Click of comFILE(index): loads at the title, saves otherwise.
void FileClick(Game& g, int index);
void SaveGame(Game& g, int index);
void LoadGame(Game& g, int index);

}  // namespace zolga
