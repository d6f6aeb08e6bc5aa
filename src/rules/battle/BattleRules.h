// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a battle that need no display: who takes part, the strikes, and the
// computer's orders.
#include "battle/Battle.h"

namespace zolga {

struct GameState;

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
