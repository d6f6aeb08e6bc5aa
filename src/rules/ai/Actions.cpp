// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Actions.h"

#include "base/Game.h"
#include "battle/Battle.h"
#include "model/Arithmetic.h"

namespace zolga {

void Develop(GameState& s, int Hero::*stat) {
  Country& a = s.current();
  // The cost is worked out from the present development, so it is taken before ImproveFigure
  // raises that figure. Callers check beforehand that the gold covers it.
  a.gold = static_cast<int>(a.gold - DevelopmentCost(a));
  ImproveFigure(s, s.currentCountry, &Country::development, stat);
}

void RaisePublicOrder(GameState& s) {
  Country& a = s.current();
  a.gold = static_cast<int>(a.gold - InspectionCost(a));
  ImproveFigure(s, s.currentCountry, &Country::publicOrder, &Hero::leadership);
}

void Train(GameState& s) { ImproveFigure(s, s.currentCountry, &Country::training, &Hero::combat); }

void SellFoodAbove(GameState& s, long long keep) {
  Country& a = s.current();
  // Up to nine units above keep bring no gold yet still go: with food 10007 and keep 10000, x is
  // 7, gold gains 0 and food becomes 10000.
  const long long x = a.food - keep;
  a.gold = AtMost(a.gold + x / kFoodPerGold, kCapGoldFood);
  a.food = static_cast<int>(keep);
}

void SellFoodInTens(GameState& s) { SellFoodAbove(s, s.current().food % kFoodPerGold); }

void Recruit(GameState& s, RecruitForm form) {
  Country& a = s.current();
  int h = (a.gold - 1000) / kHireCost;  // gold is above 1000 here, so this rounds down
  // With 9500 soldiers and 9000 gold, h is 800 and is cut to 499, so no gold goes on soldiers
  // beyond the cap.
  if (form == RecruitForm::Capped && static_cast<long long>(a.soldiers) + h > kCapSoldiers - 1)
    h = kCapSoldiers - a.soldiers;
  EnlistRecruits(a, h);
  const long long t = static_cast<long long>(a.soldiers) + h;
  a.soldiers = form == RecruitForm::Uncapped ? AtMost(t, kCapSoldiers) : static_cast<int>(t);
}

void Invade(Game& g, int t) {
  GameState& s = g.s;
  Country& a = s.current();
  s.targetCountry = t;
  a.food = static_cast<int>(a.food - InvasionFood(a));
  StartBattle(g);
}

}  // namespace zolga
