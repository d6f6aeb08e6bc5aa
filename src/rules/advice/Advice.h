// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adviser strip: what the player can do now and what the thing pointed at means, in
// one or two lines with '\n' between them, in the game's language. Every figure comes
// from the rules' own functions over the state; nothing here changes the game.
#include <string>

namespace zolga {

struct Game;

// `showIncome`: the month end's income line is still to be shown; `showAutosaveFailure`:
// the word that the autosave failed.
std::string AdviceFor(const Game& g, bool showIncome, bool showAutosaveFailure = false);

}  // namespace zolga
