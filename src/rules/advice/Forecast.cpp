#include "advice/Forecast.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/Random.h"
#include "model/GameState.h"

namespace zolga {

namespace {
// One position of the battle at the start of a day, and how it was reached.
struct Node {
  Armies armies;
  int parent = -1;  // in the day before
  int order = Fight;  // the defender's order of the day before, and its strike
  int strike = 0;
};

// How the battle can end: on which day, from which position, after which draw.
struct Ending {
  BattleOutcome outcome;
  int day;
  int node;          // in the day's positions
  bool fought;       // a retreat ends the day before any draw
  int order = Fight;
  int strike = 0;
};

std::uint64_t Key(Armies a) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.attacker)) << 32 |
         static_cast<std::uint32_t>(a.defender);
}

// Every position each day can start from, and every ending, from `day` on.
struct BattleTree {
  BattleStrength k;
  int firstDay;
  std::vector<std::vector<Node>> days;
  std::vector<Ending> endings;

  BattleTree(const GameState& s, Armies armies, int day, const BattlePlan& plan) : k(StrengthOf(s)), firstDay(day) {
    days.push_back({Node{armies}});
    for (int d = day; d <= kLastBattleDay; ++d) {
      const std::vector<Node>& today = days.back();
      std::vector<Node> next;
      std::unordered_map<std::uint64_t, int> seen;
      for (int i = 0; i < static_cast<int>(today.size()); ++i) {
        const Armies now = today[static_cast<std::size_t>(i)].armies;
        const bool asks = !(d == day && plan.attackerOrderedToday);
        if (asks && plan.computerAttacker && ComputerAttackerOrder(s, now) == Retreat) {
          endings.push_back({Withdrawn, d, i, false});
          continue;
        }
        const int order = plan.computerDefender ? ComputerDefenderOrder(s, now, d) : plan.userDefenderOrder;
        const StrikeRange range = DefenderStrikes(k, order);
        for (int strike = range.low; strike <= range.high; ++strike) {
          const Armies after = FoughtDay(k, now, order, strike);
          if (after.attacker == 0) {
            endings.push_back({Routed, d, i, true, order, strike});
          } else if (after.defender == 0) {
            endings.push_back({Conquered, d, i, true, order, strike});
          } else if (d == kLastBattleDay) {
            endings.push_back({Stalemate, d, i, true, order, strike});
          } else if (seen.emplace(Key(after), static_cast<int>(next.size())).second) {
            next.push_back(Node{after, i, order, strike});
          }
        }
      }
      if (next.empty()) break;
      days.push_back(std::move(next));
    }
  }

  std::vector<double> DrawsTo(const Ending& e) const {
    std::vector<double> draws;
    if (e.fought) draws.push_back(DrawFor(k, e.order, e.strike));
    int node = e.node;
    for (int d = e.day - firstDay; d > 0; --d) {
      const Node& n = days[static_cast<std::size_t>(d)][static_cast<std::size_t>(node)];
      draws.insert(draws.begin(), DrawFor(k, n.order, n.strike));
      node = n.parent;
    }
    return draws;
  }
};
}  // namespace

BattlePlan PlanOf(const GameState& s, int userDefenderOrder) {
  BattlePlan plan;
  plan.computerAttacker = !UserOwns(s, s.currentCountry);
  plan.computerDefender = !UserOwns(s, s.targetCountry);
  plan.userDefenderOrder = userDefenderOrder;
  return plan;
}

StrikeRange DefenderStrikes(const BattleStrength& k, int order) {
  return {DefenderStrike(k, order, 0.0), DefenderStrike(k, order, kLargestDraw)};
}

double DrawFor(const BattleStrength& k, int order, int strike) {
  // The strike grows with the draw: the smallest draw of the generator that reaches it,
  // found by halving over the generator's own steps.
  std::uint64_t low = 0, high = static_cast<std::uint64_t>(kLargestDraw / kDrawStep);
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
  for (const Ending& e : BattleTree(s, armies, day, plan).endings) {
    OutcomeDays& o = f.outcomes[static_cast<std::size_t>(e.outcome)];
    if (!o.possible) {
      o = {true, e.day, e.day};
    } else {
      o.first = std::min(o.first, e.day);
      o.last = std::max(o.last, e.day);
    }
  }
  return f;
}

std::optional<std::vector<double>> DrawsEnding(const GameState& s, Armies armies, int fromDay, const BattlePlan& plan,
                                               BattleOutcome outcome, int day) {
  const BattleTree tree(s, armies, fromDay, plan);
  for (const Ending& e : tree.endings)
    if (e.outcome == outcome && e.day == day) return tree.DrawsTo(e);
  return std::nullopt;
}

}  // namespace zolga
