// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/BattleRules.h"

#include <algorithm>
#include <cmath>

#include "model/GameState.h"

namespace zolga {

namespace {
// A computer attacker at the top level fights on with this many soldiers whatever the odds.
constexpr int kBoldArmy = 1500;
// The defender weighs the days still to come, the tenth day counting as one.
constexpr int kDaysPlusOne = kLastBattleDay + 1;
constexpr int kHeroLevel = 2;

int Floor(double x) { return static_cast<int>(std::floor(x)); }

// What is left after a loss; a remnant below one soldier is none.
int AfterLoss(int soldiers, int loss) {
  const int left = soldiers - loss;
  return left < 1 ? 0 : left;
}
}  // namespace

bool UserOwns(const GameState& s, int country) { return s.country(country).owner == s.playerForce; }

bool UserTakesPart(const GameState& s) { return UserOwns(s, s.currentCountry) || UserOwns(s, s.targetCountry); }

double Power(const GameState& s, int hero) {
  const Hero& h = s.hero(hero);
  return h.combat + h.experience / static_cast<double>(kExperiencePerPower);
}

BattleStrength StrengthOf(const GameState& s) {
  const Country& a = s.country(s.currentCountry);
  return {Power(s, a.king), Power(s, s.country(s.targetCountry).king), a.training};
}

Armies ArmiesOf(const GameState& s) {
  return {s.country(s.currentCountry).soldiers, s.country(s.targetCountry).soldiers};
}

int AttackerFullStrike(const BattleStrength& k) { return Floor(k.attackerPower + k.training); }

int AttackerFullStrike(const GameState& s) { return AttackerFullStrike(StrengthOf(s)); }

int AttackerStrike(const BattleStrength& k, int defenderOrder) {
  // Defending halves both strikes.
  return defenderOrder == Defend ? Floor((k.attackerPower + k.training) / kDefendDivisor) : AttackerFullStrike(k);
}

int DefenderStrike(const BattleStrength& k, int defenderOrder, double r) {
  const double full = k.defenderPower + k.training + kDefenderLuck * r;
  return defenderOrder == Defend ? Floor(full / kDefendDivisor) : Floor(full);
}

Armies FoughtDay(const BattleStrength& k, Armies before, int defenderOrder, int defenderStrike) {
  Armies after = before;
  const int strike = AttackerStrike(k, defenderOrder);
  if (defenderOrder == Defend) {
    // The defender strikes first: the attacker hits back with what is left.
    after.attacker = AfterLoss(after.attacker, defenderStrike);
    after.defender = AfterLoss(after.defender, std::min(strike, after.attacker));
  } else {
    // The attacker can strike no harder than it has soldiers; the defender strikes in full,
    // even with its last man or after being wiped out.
    after.defender = AfterLoss(after.defender, std::min(strike, after.attacker));
    after.attacker = AfterLoss(after.attacker, defenderStrike);
  }
  return after;
}

BattleOrder ComputerAttackerOrder(const GameState& s, Armies now) {
  const int kA = s.country(s.currentCountry).king;
  if (s.aiLevel == kHeroLevel) {
    // A leader risks himself only with a large army; his generals also when they outnumber.
    const bool fight = now.attacker >= kBoldArmy || (now.attacker > now.defender && !isForceLeader(kA));
    return fight ? Fight : Retreat;
  }
  return now.attacker < now.defender ? Retreat : Fight;
}

BattleOrder ComputerDefenderOrder(const GameState& s, Armies now, int day) {
  const int daysLeftStrike = (kDaysPlusOne - day) * AttackerFullStrike(s);
  return now.defender < daysLeftStrike ? Defend : Fight;
}

BattleOrder ComputerAttackerOrder(const GameState& s) { return ComputerAttackerOrder(s, ArmiesOf(s)); }

BattleOrder ComputerDefenderOrder(const GameState& s) { return ComputerDefenderOrder(s, ArmiesOf(s), s.battleDay); }

}  // namespace zolga
