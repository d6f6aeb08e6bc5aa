// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the player reads, in the game's language. The state keeps the roster's
// Japanese names, so a save holds no text and a name is looked up where it is shown.
#include "model/GameState.h"
#include "text/Translate.h"

namespace zolga {

inline const char* HeroName(const GameState& s, int hero) { return TrC("hero", s.hero(hero).name.c_str()); }

// The name where a line has little room: the same, but for hero 0, whose name is a
// description that some languages write long ("the Nameless General").
inline const char* ShortHeroName(const GameState& s, int hero) {
  // TRANSLATORS: the nameless general where a line has little room (the ruler prompt,
  // the sides of a battle, the standings).
  return hero == 0 ? TrC("hero, short", "無名将軍") : HeroName(s, hero);
}

}  // namespace zolga
