#pragma once
// The adviser strip: what the player can do now and what the thing pointed at means, in
// one or two lines with '\n' between them, in the game's language. Every figure comes
// from the rules' own functions over the state; nothing here changes the game.
#include <string>

namespace zolga {

struct Game;

// `showIncome`: the month end's income line is still to be shown.
std::string AdviceFor(const Game& g, bool showIncome);

}  // namespace zolga
