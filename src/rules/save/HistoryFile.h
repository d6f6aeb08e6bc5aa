// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's own file beside a slot (or the autosave): "SaveData1.history" beside
// "SaveData1.Dat". The slot stays byte-exact; a slot without its history still loads.
#include <string>

namespace zolga {

class History;
struct GameState;

// `slotPath` with its ".Dat" replaced by ".history".
std::string HistoryPath(const std::string& slotPath);

// Writes the history beside the slot as durably as the slot itself. When it cannot, the
// history that stood there goes (it is an older save's), and the answer is false.
bool SaveHistoryBeside(const std::string& slotPath, const History& h);

// The history kept beside a slot just loaded into `s`; a missing or damaged one, or one
// of another game, starts the history anew at the loaded month.
void LoadHistoryBeside(const std::string& slotPath, const GameState& s, History& h);

}  // namespace zolga
