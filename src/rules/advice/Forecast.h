// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A battle's outcome foreseen over every draw of its random term: each day the
// defender's strike can take any whole value between its strikes for the smallest and
// the largest draw, and every such value is reached by some draw. The battle is followed
// through the rules' own day, with each side's orders as they will be given.
#include <array>
#include <optional>
#include <vector>

#include "battle/BattleRules.h"

namespace zolga {

// Who gives the orders of the days to come. A computer side follows its rule; the user
// is taken to give the same order every day, the attacker always fighting.
struct BattlePlan {
  bool computerAttacker = false;
  bool computerDefender = true;
  int userDefenderOrder = Fight;
  bool attackerOrderedToday = false;  // the first day's attacker has already said Fight
};

// The plan for the battle between currentCountry and targetCountry as it stands; the
// user defending gives `userDefenderOrder`.
BattlePlan PlanOf(const GameState& s, int userDefenderOrder = Fight);

// The days on which an outcome can happen, or none.
struct OutcomeDays {
  bool possible = false;
  int first = 0;
  int last = 0;
};

struct BattleForecast {
  std::array<OutcomeDays, 4> outcomes{};  // by BattleOutcome
  const OutcomeDays& of(BattleOutcome o) const { return outcomes[static_cast<std::size_t>(o)]; }
};

// The battle of currentCountry against targetCountry from `day` on, with `armies`.
BattleForecast ForecastBattle(const GameState& s, Armies armies, int day, const BattlePlan& plan);

// The smallest and the largest strike of the defender under `order`.
struct StrikeRange {
  int low = 0;
  int high = 0;
};
StrikeRange DefenderStrikes(const BattleStrength& k, int order);

// The smallest draw the generator can give for which the defender strikes `strike`
// under `order` (a strike within its range).
double DrawFor(const BattleStrength& k, int order, int strike);

// The day's draws, one a day fought, that end the battle with `outcome` on `day`, or
// nothing when no draws do.
std::optional<std::vector<double>> DrawsEnding(const GameState& s, Armies armies, int fromDay, const BattlePlan& plan,
                                               BattleOutcome outcome, int day);

}  // namespace zolga
