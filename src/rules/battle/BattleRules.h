// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a battle that need no display: who takes part, the strikes, and the
// computer's orders. Everything here is pure, so that what the game tells the player
// about a battle comes from the very sums the battle is fought with.
#include "battle/Battle.h"

namespace zolga {

struct GameState;

// A battle lasts at most this many days; the invaded country is under truce this many
// months; each king gains this much experience whatever the outcome.
constexpr int kLastBattleDay = 10;
constexpr int kTruceAfterInvasion = 3;
constexpr int kBattleExperience = 2;
// The defender's strike adds kDefenderLuck × r, r drawn from [0, 1) each day.
constexpr int kDefenderLuck = 20;
// "Defend" divides both strikes by this.
constexpr int kDefendDivisor = 2;
// A king's striking power counts his experience divided by this.
constexpr int kExperiencePerPower = 10;

// The user's force holds the country.
bool UserOwns(const GameState& s, int country);
// The user's force holds the attacking or the defending country.
bool UserTakesPart(const GameState& s);

// Striking power of a king: combat plus a tenth of the experience, the tenth not rounded.
double Power(const GameState& s, int hero);

// What the strikes of the battle between currentCountry and targetCountry are made of:
// the kings' powers and the attacking country's training, which both sides add. None of
// it changes while the battle lasts.
struct BattleStrength {
  double attackerPower = 0;
  double defenderPower = 0;
  int training = 0;
};
BattleStrength StrengthOf(const GameState& s);

// The soldiers of both sides.
struct Armies {
  int attacker = 0;
  int defender = 0;
  bool operator==(const Armies&) const = default;
};
Armies ArmiesOf(const GameState& s);

// The attacker's full daily strike before any cap: floor(power(kA) + training(A)).
int AttackerFullStrike(const GameState& s);
int AttackerFullStrike(const BattleStrength& k);
// The attacker's strike under the defender's order, before the cap by its soldiers.
int AttackerStrike(const BattleStrength& k, int defenderOrder);
// The defender's strike with the day's draw r (0 <= r < 1) under its order.
int DefenderStrike(const BattleStrength& k, int defenderOrder, double r);

// One day of fighting, the defender striking `defenderStrike`: under Defend it strikes
// first, otherwise the attacker does, its strike capped by the soldiers it has then.
Armies FoughtDay(const BattleStrength& k, Armies before, int defenderOrder, int defenderStrike);

// The order a computer side gives for the day.
BattleOrder ComputerAttackerOrder(const GameState& s);
BattleOrder ComputerDefenderOrder(const GameState& s);
// The same for the armies `now` on `day`, the rest of the state as it stands.
BattleOrder ComputerAttackerOrder(const GameState& s, Armies now);
BattleOrder ComputerDefenderOrder(const GameState& s, Armies now, int day);

}  // namespace zolga
