#include "ai/Actions.h"

#include <cmath>

#include "base/Game.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"

namespace zolga {

void ImproveFigure(GameState& s, int Country::*figure, int Hero::*stat) {
  Country& a = s.current();
  const int k = a.king;
  const Hero& h = s.hero(k);
  const int gain = (h.*stat + h.experience) / 10 + 1;
  a.*figure = AtMost(static_cast<long long>(a.*figure) + gain, 100);
  RaiseExperience(s, k, 1);
}

void Develop(GameState& s, int Hero::*stat) {
  Country& a = s.current();
  a.gold -= 2 * a.development;
  ImproveFigure(s, &Country::development, stat);
}

void RaisePublicOrder(GameState& s) {
  Country& a = s.current();
  a.gold -= 10 * a.publicOrder;
  ImproveFigure(s, &Country::publicOrder, &Hero::leadership);
}

void Train(GameState& s) { ImproveFigure(s, &Country::training, &Hero::combat); }

void SellFoodAbove(GameState& s, long long keep) {
  Country& a = s.current();
  const long long x = a.food - keep;
  a.gold = AtMost(a.gold + x / 10, kCapGoldFood);
  a.food = static_cast<int>(keep);
}

void SellFoodInTens(GameState& s) { SellFoodAbove(s, s.current().food % 10); }

void Recruit(GameState& s, RecruitForm form) {
  Country& a = s.current();
  int h = (a.gold - 1000) / 10;  // gold is above 1000 here, so this rounds down
  if (form == RecruitForm::Capped && static_cast<long long>(a.soldiers) + h > kCapSoldiers - 1)
    h = kCapSoldiers - a.soldiers;
  a.gold -= 10 * h;
  const long long t = static_cast<long long>(a.soldiers) + h;
  if (t > 0 && h > 0) {
    const double td = static_cast<double>(t);
    const double mixed = static_cast<double>(a.soldiers) / td * a.training + static_cast<double>(h) / td * 30;
    a.training = static_cast<int>(std::floor(mixed));
  }
  a.soldiers = form == RecruitForm::Uncapped ? AtMost(t, kCapSoldiers) : static_cast<int>(t);
}

void Invade(Game& g, int t) {
  GameState& s = g.s;
  Country& a = s.current();
  s.targetCountry = t;
  a.food = static_cast<int>(a.food - 2LL * a.soldiers);
  StartBattle(g);
}

}  // namespace zolga
