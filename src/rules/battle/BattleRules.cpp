// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/BattleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/GameState.h"

namespace zolga {

namespace {
// A computer attacker at the top level fights on with this many soldiers whatever the odds.
constexpr int kBoldArmy = 1500;
// The defender weighs the days still to come, the tenth day counting as one.
constexpr int kDaysPlusOne = kLastBattleDay + 1;
constexpr int kHeroLevel = 2;

int Floor(double x) { return static_cast<int>(std::floor(x)); }

// The experience counts in tenths of a power point.
constexpr long long kTenths = kExperiencePerPower;

// floor(20r × 10) for a draw 0 <= r < 1, worked in whole numbers: r is a whole number
// times a power of two, m × 2^(e - 53) with m below 2^53, so the product is exact.
long long LuckTenths(double r) {
  int e = 0;
  const double fraction = std::frexp(r, &e);  // r = fraction × 2^e, e <= 0
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - e;
  constexpr std::uint64_t kLuckTenths = kDefenderLuck * kTenths;
  return shift >= 64 ? 0 : static_cast<long long>(kLuckTenths * m >> shift);
}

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
  // Summed in whole tenths, which the powers are made of: in doubles, a draw just below 1
  // rounds power + 20r up to the next whole number, a strike that 20r < 20 never gives.
  const long long tenths = std::llround((k.defenderPower + k.training) * kTenths) + LuckTenths(r);
  return static_cast<int>(tenths / (defenderOrder == Defend ? kTenths * kDefendDivisor : kTenths));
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
