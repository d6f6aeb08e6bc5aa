// SPDX-License-Identifier: GPL-3.0-or-later
// Level 0, "賢くない".
#include <cstdlib>

#include "ai/Actions.h"
#include "ai/Levels.h"
#include "base/Game.h"
#include "model/Arithmetic.h"

namespace zolga {

namespace {

// The neighbour with the fewest soldiers, own or enemy; the lowest index among equals.
int WeakestNeighbour(const TurnNeighbours& n) {
  int w = n.firstNeighbour;
  for (int j = 0; j < kCountries; ++j)
    if (n.neighbourSoldiers[j] >= 0 && n.neighbourSoldiers[j] < n.neighbourSoldiers[w]) w = j;
  return w;
}

// Where the king goes: the first neighbour, or a kingless one strictly nearer index 10.
int KingDestination(const GameState& s, const TurnNeighbours& n) {
  int k = n.firstNeighbour;
  for (int j = 0; j < kCountries; ++j)
    if (n.neighbourSoldiers[j] >= 0 && s.country(j).king == 0 && std::abs(j - 10) < std::abs(k - 10)) k = j;
  return k;
}

// Behind the front: the king moves on, and half of everything goes to the weakest
// neighbour w (which need not be where the king went). Nothing moves when the king's
// destination already has a king.
void Share(GameState& s, const TurnNeighbours& n, int w) {
  Country& a = s.current();
  Country& k = s.country(KingDestination(s, n));
  if (k.king != 0) return;
  k.king = a.king;
  a.king = 0;
  Country& to = s.country(w);
  const int soldiers = a.soldiers / 2;
  const int gold = a.gold / 2;
  const int food = a.food / 2;
  a.soldiers -= soldiers;
  a.gold -= gold;
  a.food -= food;
  to.soldiers = AtMost(static_cast<long long>(to.soldiers) + soldiers, kCapSoldiers);
  to.gold = AtMost(static_cast<long long>(to.gold) + gold, kCapGoldFood);
  to.food = AtMost(static_cast<long long>(to.food) + food, kCapGoldFood);
}

// Two draws, always both: a coin and a chance that grows with the figure itself.
bool Chance(Game& g, int figure) {
  const double r1 = g.io.random->next();
  const double r2 = g.io.random->next();
  return r1 < 0.5 && 100 - figure < 100 * r2;
}

void ManageDomestic(Game& g, const TurnNeighbours& n) {
  GameState& s = g.s;
  Country& a = s.current();
  if (n.isFrontier && a.gold > 1000 && a.soldiers < 1000 && a.food < 10000) {
    Recruit(s, RecruitForm::Uncapped);
    return;
  }
  if (Chance(g, a.publicOrder) && InspectionCost(a) < a.gold && a.soldiers > 1000) {
    RaisePublicOrder(s);
    return;
  }
  if (Chance(g, a.development) && DevelopmentCost(a) < a.gold && a.soldiers > 1000) {
    Develop(s, &Hero::politics);
    return;
  }
  if (a.food > 10000) {
    SellFoodAbove(s, 10000);
  } else if (a.gold > 1000 && n.isFrontier) {
    Recruit(s, RecruitForm::Uncapped);
  } else {
    Train(s);
  }
}

}  // namespace

TurnEnd Level0Turn(Game& g, const TurnNeighbours& n) {
  GameState& s = g.s;
  Country& a = s.current();
  const int w = WeakestNeighbour(n);
  const int weakest = n.neighbourSoldiers[w];
  const Country& wc = s.country(w);
  const bool halfAsStrong = 2LL * weakest < a.soldiers;
  if (!n.isFrontier && halfAsStrong) {
    Share(s, n, w);
    return TurnEnd::Advance;
  }
  if (wc.owner != a.owner && wc.truceMonths == 0 && weakest < a.soldiers) {
    if (a.food > InvasionFood(a)) {
      Invade(g, w);
      return TurnEnd::Battle;
    }
    Train(s);
    return TurnEnd::Advance;
  }
  if (wc.owner == a.owner && halfAsStrong && !isForceLeader(a.king)) {
    const int sent = a.soldiers / 3;
    a.soldiers -= sent;
    s.country(w).soldiers += sent;
    return TurnEnd::Advance;
  }
  ManageDomestic(g, n);
  return TurnEnd::Advance;
}

}  // namespace zolga
