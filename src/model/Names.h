#pragma once
// The names the player reads, in the game's language. The state keeps the roster's
// Japanese names, so a save holds no text and a name is looked up where it is shown.
#include "model/GameState.h"
#include "text/Translate.h"

namespace zolga {

inline const char* HeroName(const GameState& s, int hero) { return TrC("hero", s.hero(hero).name.c_str()); }

}  // namespace zolga
