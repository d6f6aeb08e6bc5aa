#pragma once
// The rules of a battle that need no display: who takes part, the strikes, and the
// computer's orders.
#include "battle/Battle.h"

namespace zolga {

struct GameState;

// A battle lasts at most this many days; the invaded country is under truce this many
// months; each king gains this much experience whatever the outcome.
constexpr int kBattleDays = 10;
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
// The attacker's full daily strike before any cap: floor(power(kA) + training(A)).
int AttackerFullStrike(const GameState& s);

// The order a computer side gives for the day.
BattleOrder ComputerAttackerOrder(const GameState& s);
BattleOrder ComputerDefenderOrder(const GameState& s);

}  // namespace zolga
