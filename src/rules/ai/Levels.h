// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three levels of the computer players. Each plays the acting country, currentCountry.
#include "ai/Neighbours.h"

namespace zolga {

struct Game;
struct GameState;
struct Country;

// How a level-0 or level-1 turn ended: the caller advances the turn unless a battle
// has taken it over.
enum class TurnEnd { Advance, Battle };

// "賢くない": shares with the weakest neighbour, attacks it when it is weaker.
TurnEnd Level0Turn(Game& g, const TurnNeighbours& n);
// "賢い": helps own countries under attack, attacks a random weaker enemy.
TurnEnd Level1Turn(Game& g, const TurnNeighbours& n);
// "英雄": builds up the front and feeds it from behind. Never advances the turn itself.
void Level2Turn(Game& g);

// Whether a level-two army a is strong enough to invade t: a force leader wants more
// than twice t's soldiers; another king 500 more, or once he has 2000 more than two thirds.
bool StrongEnoughToInvade(const Country& a, const Country& t);

// The acting country and p exchange kings; p takes all its soldiers, gold and food, uncapped.
void HandOverAll(GameState& s, int p);

}  // namespace zolga
