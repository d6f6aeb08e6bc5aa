// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/BattleRules.h"

#include <cmath>

#include "model/GameState.h"

namespace zolga {

namespace {
// A computer attacker at the top level fights on with this many soldiers whatever the odds.
constexpr int kBoldArmy = 1500;
// The defender weighs the days still to come, the tenth day counting as one.
constexpr int kDaysPlusOne = 11;
constexpr int kHeroLevel = 2;
}  // namespace

bool UserOwns(const GameState& s, int country) { return s.country(country).owner == s.playerForce; }

bool UserTakesPart(const GameState& s) { return UserOwns(s, s.currentCountry) || UserOwns(s, s.targetCountry); }

double Power(const GameState& s, int hero) {
  const Hero& h = s.hero(hero);
  return h.combat + h.experience / 10.0;
}

int AttackerFullStrike(const GameState& s) {
  const Country& a = s.country(s.currentCountry);
  return static_cast<int>(std::floor(Power(s, a.king) + a.training));
}

BattleOrder ComputerAttackerOrder(const GameState& s) {
  const Country& a = s.country(s.currentCountry);
  const Country& d = s.country(s.targetCountry);
  if (s.aiLevel == kHeroLevel) {
    // A leader risks himself only with a large army; his generals also when they outnumber.
    const bool fight = a.soldiers >= kBoldArmy || (a.soldiers > d.soldiers && !isForceLeader(a.king));
    return fight ? Fight : Retreat;
  }
  return a.soldiers < d.soldiers ? Retreat : Fight;
}

BattleOrder ComputerDefenderOrder(const GameState& s) {
  const Country& d = s.country(s.targetCountry);
  const int daysLeftStrike = (kDaysPlusOne - s.battleDay) * AttackerFullStrike(s);
  return d.soldiers < daysLeftStrike ? Defend : Fight;
}

}  // namespace zolga
