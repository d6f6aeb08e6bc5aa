// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions a computer country takes on itself, shared by the three levels.
// All act on the acting country, currentCountry.
#include "model/GameState.h"

namespace zolga {

struct Game;

// Costs 2 x development, then development grows with the given stat.
void Develop(GameState& s, int Hero::*stat);
// Costs 10 x publicOrder, then public order grows with leadership.
void RaisePublicOrder(GameState& s);
// Costs nothing: training grows with combat.
void Train(GameState& s);

// Sells the food above `keep` at ten for one gold; gold stops at its cap, and a country
// that held more is brought down to it.
void SellFoodAbove(GameState& s, long long keep);

// Sells all the food in whole tens (the odd units stay).
void SellFoodInTens(GameState& s);

enum class RecruitForm {
  Capped,    // hires no more than 9999 soldiers can hold
  Uncapped,  // hires with all the gold, then loses the soldiers beyond 9999
};
// Hires with the gold above 1000, ten gold a soldier, mixing the recruits in at training 30.
void Recruit(GameState& s, RecruitForm form);

// Sends the acting country's army against country t: the invasion costs 2 x soldiers
// in food, and the battle carries the turn on.
void Invade(Game& g, int t);

}  // namespace zolga
