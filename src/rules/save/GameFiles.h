// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game written to or read from a file in the slot format: a slot or the autosave.
// Every save and every load of a game passes through these two, so that whatever is
// kept beside a save is written and read with it.
#include <string>

namespace zolga {

struct Game;

// Writes the game as it stands to `path` durably, making its folder first when missing;
// false when it could not be written, the file at `path` then left as it was.
bool WriteGameFile(const Game& g, const std::string& path);

// Reads the game at `path` into g.s; false, and g.s as it was, when the file cannot be
// read or is not a playable game.
bool ReadGameFile(Game& g, const std::string& path);

}  // namespace zolga
