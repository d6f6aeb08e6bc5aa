// SPDX-License-Identifier: GPL-3.0-or-later
// Level 2, "英雄": one priority list, the front built up to 2000 soldiers and fed from behind.
#include "ai/Actions.h"
#include "ai/Levels.h"
#include "ai/NeighbourAnalysis.h"
#include "base/Game.h"
#include "model/Arithmetic.h"
#include "model/Borders.h"

namespace zolga {

namespace {

constexpr int kFrontStrength = 2000;

// Transfers between countries of one force keep nothing back and apply no cap.
void MoveAllGold(GameState& s, int to) {
  s.country(to).gold += s.current().gold;
  s.current().gold = 0;
}

void MoveSoldiers(GameState& s, int to, int count) {
  s.current().soldiers -= count;
  s.country(to).soldiers += count;
}

// Spends all gold in whole tens on soldiers; the gold spent beyond 9999 soldiers is lost.
void HireWithAllGold(GameState& s) {
  Country& a = s.current();
  // Unlike Recruit, this holds back no 1000 gold: 1237 gold spends 1230 on 123 soldiers and leaves
  // 7.
  const int y = a.gold / kHireCost * kHireCost;
  a.gold -= y;
  a.soldiers = AtMost(static_cast<long long>(a.soldiers) + y / kHireCost, kCapSoldiers);
}

// Development first, then public order, each only while it is below 100 and affordable.
bool TryImprove(GameState& s) {
  const Country& a = s.current();
  if (a.development < kFullFigure && a.gold >= DevelopmentCost(a)) {
    Develop(s, &Hero::politics);
    return true;
  }
  if (a.publicOrder < kFullFigure && a.gold >= InspectionCost(a)) {
    RaisePublicOrder(s);
    return true;
  }
  return false;
}

void PlayFront(Game& g, const NeighbourAnalysis& n) {
  GameState& s = g.s;
  Country& a = s.current();
  if (a.food > 5LL * a.soldiers) SellFoodAbove(s, 5LL * a.soldiers);

  if (a.soldiers < kFrontStrength) {
    // Food is sold only when the gold cannot fill the gap to 2000: 1500 soldiers need 5000 gold.
    // The sale leaves under ten food, so an army of five or more then fails the food test for
    // invading below.
    if (static_cast<long long>(kHireCost) * a.soldiers + a.gold < kHireCost * kFrontStrength) SellFoodInTens(s);
    if (a.gold >= 1000) {
      int y = a.gold / kHireCost * kHireCost;
      const int room = kHireCost * (kFrontStrength - a.soldiers);
      // Hiring stops exactly at the front strength: 1900 soldiers with 5000 gold hire 100 and keep
      // 4000 gold.
      if (y > room) y = room;
      a.gold -= y;
      a.soldiers += y / kHireCost;
      return;
    }
  } else if (!isForceLeader(a.king) && n.frontNeighbour >= 0 &&
             s.country(n.frontNeighbour).soldiers < 1500) {
    const int theirs = s.country(n.frontNeighbour).soldiers;
    // Only soldiers above 2000 are spared. With 2600 here and 1000 there, all 600 go along with
    // the gold, as 1600 is still short. With 3500 here, spare is cut from 1500 to 1000, which
    // brings the neighbour to exactly 2000, and the gold stays.
    int spare = a.soldiers - kFrontStrength;
    if (static_cast<long long>(theirs) + spare < kFrontStrength) {
      MoveAllGold(s, n.frontNeighbour);
    } else {
      spare = kFrontStrength - theirs;
    }
    MoveSoldiers(s, n.frontNeighbour, spare);
    return;
  }

  if ((a.soldiers >= kFrontStrength || !isForceLeader(a.king)) && n.attackTarget >= 0) {
    const Country& t = s.country(n.attackTarget);
    if (a.food > InvasionFood(a) && t.truceMonths == 0 && StrongEnoughToInvade(a, t)) {
      Invade(g, n.attackTarget);
      return;
    }
  }

  if (TryImprove(s)) return;
  if (a.gold >= 1000) {
    HireWithAllGold(s);
  } else {
    Train(s);
  }
}

// A neighbour of `acting` drawn at random (one draw for every index, the last success
// wins), never the front neighbour; -1 when no draw succeeded.
int RandomNeighbour(Game& g, int acting, int frontNeighbour) {
  int choice = -1;
  for (int j = 0; j < kCountries; ++j) {
    const double r = g.io.random->next();
    // A later success overwrites an earlier one, so higher indexes are favoured: of three eligible
    // neighbours the last is chosen half the time, the middle a quarter and the first an eighth.
    if (bordersOf(acting, j) && j != frontNeighbour && r < 0.5) choice = j;
  }
  return choice;
}

void PlayBehindFront(Game& g, const NeighbourAnalysis& n) {
  GameState& s = g.s;
  Country& a = s.current();
  const int front = n.frontNeighbour;

  if (a.king > 0) {
    int to = -1;
    if (front >= 0) {
      const Country& f = s.country(front);
      const bool betterKing = f.king == 0 || s.hero(a.king).combat > s.hero(f.king).combat;
      // The king leaves for the front only if he fights better than the one there and both armies
      // together pass 2000. HandOverAll swaps the kings, so the weaker one comes back here.
      if (betterKing && static_cast<long long>(f.soldiers) + a.soldiers > kFrontStrength) to = front;
    } else {
      to = n.towardLeader;
    }
    if (to >= 0) {
      HandOverAll(s, to);
      return;
    }
  }

  // Selling does not end the turn; it turns food into gold that the steps below can send forward
  // or spend.
  if (a.food >= 10) SellFoodInTens(s);

  const int forward = front >= 0 ? front : n.towardLeader;
  if (a.soldiers > 0 && forward >= 0) {
    MoveSoldiers(s, forward, a.soldiers);
    // The front's soldiers are counted after the move: 1500 joined by 400 still fall short of 2000
    // and get the gold too, while 600 arriving would leave the gold here.
    if (forward == front && s.country(front).soldiers < kFrontStrength) MoveAllGold(s, front);
    return;
  }
  if (front >= 0 && a.gold >= 1000 && s.country(front).soldiers < kFrontStrength) {
    MoveAllGold(s, front);
    return;
  }

  if (TryImprove(s)) return;
  if (a.gold >= 1000 && forward >= 0) {
    MoveAllGold(s, forward);
    return;
  }
  if (a.king > 4) {
    const int p = RandomNeighbour(g, s.currentCountry, front);
    if (p >= 0) {
      const int theirs = s.country(p).king;
      // King 0 means no king, so it is tested before the hero lookup. A force leader is never
      // displaced.
      if (!isForceLeader(theirs) && (theirs == 0 || s.hero(theirs).combat < s.hero(a.king).combat)) {
        HandOverAll(s, p);
        return;
      }
    }
  }
  Train(s);
}

}  // namespace

bool StrongEnoughToInvade(const Country& a, const Country& t) {
  const long long mine = a.soldiers;
  const long long theirs = t.soldiers;
  // A force leader needs more than twice the target's soldiers. Other armies under 2000 need over
  // 500 more than the target, while from 2000 up they may attack when outnumbered: 2000 will march
  // against 2999 but not 3000.
  if (isForceLeader(a.king)) return 2 * theirs < mine;
  if (mine < kFrontStrength) return theirs + 500 < mine;
  return 2 * theirs < 3 * mine;
}

// The kings trade places, so a kingless p leaves the acting country without one. p must be another
// country, since the clearing at the end would otherwise wipe out everything just added.
void HandOverAll(GameState& s, int p) {
  Country& a = s.current();
  Country& to = s.country(p);
  const int king = to.king;
  to.king = a.king;
  a.king = king;
  to.soldiers += a.soldiers;
  to.gold += a.gold;
  to.food += a.food;
  a.soldiers = 0;
  a.gold = 0;
  a.food = 0;
}

void Level2Turn(Game& g) {
  GameState& s = g.s;
  const bool frontier = BordersOtherOwner(s, s.currentCountry);
  // The analysis is made once, before anything moves; the branches take country indexes from it
  // and read current soldiers and gold from the state.
  const NeighbourAnalysis n = AnalyseNeighbours(s, s.currentCountry);
  if (frontier) {
    PlayFront(g, n);
  } else {
    PlayBehindFront(g, n);
  }
}

}  // namespace zolga
