// SPDX-License-Identifier: GPL-3.0-or-later
#include "advice/Forecast.h"

#include <cstdint>

#include "advice/ForecastDays.h"
#include "base/Random.h"
#include "model/GameState.h"

namespace zolga {

// Works out how a battle can still end and on which days. PlanOf settles whether the computer or
// the user orders each side; ForecastBattle and DrawsEnding each build a BattleDays from such a
// plan, one reading day ranges from its endings, the other the draws behind one ending.
BattlePlan PlanOf(const GameState& s, int userDefenderOrder) {
  BattlePlan plan;
  plan.computerAttacker = !UserOwns(s, s.currentCountry);
  plan.computerDefender = !UserOwns(s, s.targetCountry);
  plan.userDefenderOrder = userDefenderOrder;
  return plan;
}

StrikeRange DefenderStrikes(const BattleStrength& k, int order) {
  // The strike grows with the draw, so the two extreme draws bound it.
  return {DefenderStrike(k, order, 0.0), DefenderStrike(k, order, kLargestDraw)};
}

double DrawFor(const BattleStrength& k, int order, int strike) {
  // The strike grows with the draw: the smallest draw of the generator that reaches it,
  // found by halving over the generator's own steps.
  std::uint64_t low = 0, high = static_cast<std::uint64_t>(kLargestDraw / kDrawStep);
  // The answer stays within low..high. With steps 0 to 7 and 5 the first to reach the strike: 3
  // fails, 5 reaches, 4 fails, leaving 5. An unreachable strike yields the largest draw.
  while (low < high) {
    const std::uint64_t mid = low + (high - low) / 2;
    if (DefenderStrike(k, order, static_cast<double>(mid) * kDrawStep) >= strike) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return static_cast<double>(low) * kDrawStep;
}

BattleForecast ForecastBattle(const GameState& s, Armies armies, int day, const BattlePlan& plan) {
  BattleForecast f;
  const BattleDays tree(s, armies, day, plan);
  for (std::size_t o = 0; o < f.outcomes.size(); ++o) {
    for (int d = 1; d <= kLastBattleDay; ++d) {
      if (!tree.endings[o][static_cast<std::size_t>(d)]) continue;
      OutcomeDays& days = f.outcomes[o];
      // Days ascend, so endings on days 3 and 5 give 3 to 5, even if day 4 has none.
      if (!days.possible) days = {true, d, d};
      days.last = d;
    }
  }
  return f;
}

std::optional<std::vector<double>> DrawsEnding(const GameState& s, Armies armies, int fromDay, const BattlePlan& plan,
                                               BattleOutcome outcome, int day) {
  if (day < 1 || day > kLastBattleDay) return std::nullopt;
  const BattleDays tree(s, armies, fromDay, plan);
  const std::optional<Witness>& e = tree.endings[static_cast<std::size_t>(outcome)][static_cast<std::size_t>(day)];
  if (!e) return std::nullopt;
  return tree.DrawsTo(*e, day);
}

}  // namespace zolga
