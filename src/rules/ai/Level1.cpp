// SPDX-License-Identifier: GPL-3.0-or-later
// Level 1, "賢い".
#include "ai/Actions.h"
#include "ai/Levels.h"
#include "base/Game.h"
#include "model/Arithmetic.h"

namespace zolga {

namespace {

// How much of `amount` a country holding `have` can take without passing `cap`.
int Fitting(int amount, int have, int cap) {
  const long long room = static_cast<long long>(cap) - have;
  if (room <= 0) return 0;
  return amount < room ? amount : static_cast<int>(room);
}

// The highest-index own neighbour invaded lately (truce still above 1) that borders
// an enemy, or -1.
int CountryUnderAttack(const GameState& s, const TurnNeighbours& n) {
  const int force = s.current().owner;
  for (int r = kCountries - 1; r >= 0; --r) {
    const Country& c = s.country(r);
    if (n.neighbourSoldiers[r] >= 0 && c.owner == force && c.truceMonths > 1 && BordersOtherOwner(s, r)) return r;
  }
  return -1;
}

// Behind the front everything useful goes to r; on the front only half the soldiers,
// so the acting country keeps its own border manned.
void SendHelp(GameState& s, int r, bool frontier) {
  Country& a = s.current();
  Country& to = s.country(r);
  if (frontier) {
    const int sent = Fitting(a.soldiers / 2, to.soldiers, kCapSoldiers);
    a.soldiers -= sent;
    to.soldiers += sent;
    return;
  }
  const int soldiers = Fitting(a.soldiers, to.soldiers, kCapSoldiers);
  const int gold = Fitting(a.gold / 2, to.gold, kCapGoldFood);
  const int food = Fitting(a.food / 2, to.food, kCapGoldFood);
  a.soldiers -= soldiers;
  to.soldiers += soldiers;
  a.gold -= gold;
  to.gold += gold;
  a.food -= food;
  to.food += food;
  if (to.king == 0 && a.king != 0) {
    to.king = a.king;
    a.king = 0;
  }
}

// The likelier the lower public order is: draws once.
bool TryRaisePublicOrder(Game& g) {
  Country& a = g.s.current();
  const double r = g.io.random->next();
  if (!(a.publicOrder < 100 * r && a.gold > InspectionCost(a))) return false;
  RaisePublicOrder(g.s);
  return true;
}

// The same for development, which grows with leadership at this level: draws once.
bool TryDevelop(Game& g) {
  Country& a = g.s.current();
  const double r = g.io.random->next();
  if (!(a.development < 100 * r && a.gold > DevelopmentCost(a))) return false;
  Develop(g.s, &Hero::leadership);
  return true;
}

void ManageBehindFront(Game& g) {
  if (TryRaisePublicOrder(g) || TryDevelop(g)) return;
  if (g.s.current().gold > 1000) {
    Recruit(g.s, RecruitForm::Capped);
  } else {
    Train(g.s);
  }
}

TurnEnd PlayFront(Game& g, const TurnNeighbours& n) {
  GameState& s = g.s;
  Country& a = s.current();
  const long long twice = 2LL * a.soldiers;
  int target = -1;
  bool alarm = false;
  for (int j = 0; j < kCountries; ++j) {
    const double r = g.io.random->next();
    const Country& c = s.country(j);
    const int seen = n.neighbourSoldiers[j];
    const bool enemy = c.owner != a.owner;
    if (r < 0.5 && enemy && c.truceMonths == 0 && seen >= 0 && seen < a.soldiers) target = j;
    if (enemy && seen >= 0 && seen > twice) alarm = true;
  }
  if (a.food > InvasionFood(a) && !alarm && target >= 0) {
    Invade(g, target);
    return TurnEnd::Battle;
  }
  if (a.gold > 1000) {
    Recruit(s, RecruitForm::Capped);
  } else if (a.training < 60) {
    Train(s);
  } else if (!TryRaisePublicOrder(g) && !TryDevelop(g)) {
    Train(s);
  }
  return TurnEnd::Advance;
}

}  // namespace

TurnEnd Level1Turn(Game& g, const TurnNeighbours& n) {
  GameState& s = g.s;
  Country& a = s.current();
  if (a.food > 20000) SellFoodAbove(s, 20000);
  if (!isForceLeader(a.king)) {
    const int r = CountryUnderAttack(s, n);
    if (r >= 0) {
      SendHelp(s, r, n.isFrontier);
      return TurnEnd::Advance;
    }
  }
  if (n.isFrontier) return PlayFront(g, n);
  ManageBehindFront(g);
  return TurnEnd::Advance;
}

}  // namespace zolga
