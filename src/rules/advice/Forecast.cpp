// SPDX-License-Identifier: GPL-3.0-or-later
#include "advice/Forecast.h"

#include <cstdint>

#include "base/Random.h"
#include "model/GameState.h"

namespace zolga {

namespace {
// One position of the battle at the start of a day, and how it was reached.
struct Node {
  Armies armies;
  int parent = -1;    // in the day before
  int order = Fight;  // the defender's order of the day before, and its strike
  int strike = 0;
};

// How the battle can end: on which day, from which position, after which draw.
struct Ending {
  BattleOutcome outcome;
  int day;
  int node;     // in the day's positions
  bool fought;  // a retreat ends the day before any draw
  int order = Fight;
  int strike = 0;
};

std::uint64_t Key(Armies a) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.attacker)) << 32 |
         static_cast<std::uint32_t>(a.defender);
}

// The positions of one day, each once: an open-addressed table of their keys, so that a
// battle of many thousand positions a day is still followed in a blink.
class Positions {
 public:
  explicit Positions(std::size_t expected) {
    std::size_t size = 64;
    while (size < 2 * expected) size *= 2;
    slots_.assign(size, kEmpty);
  }
  // True when `a` is new.
  bool add(Armies a) {
    const std::uint64_t key = Key(a);
    std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 20 & (slots_.size() - 1);
    while (slots_[i] != kEmpty) {
      if (slots_[i] == key) return false;
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = key;
    return true;
  }

 private:
  static constexpr std::uint64_t kEmpty = ~0ull;
  std::vector<std::uint64_t> slots_;
};

// Every position each day can start from, and the first way found to each ending.
struct BattleTree {
  BattleStrength k;
  int firstDay;
  std::vector<std::vector<Node>> days;
  // By outcome and day: the first ending found there, if any.
  std::array<std::array<std::optional<Ending>, kLastBattleDay + 1>, 4> endings{};

  void End(BattleOutcome outcome, int day, int node, bool fought, int order = Fight, int strike = 0) {
    std::optional<Ending>& e = endings[static_cast<std::size_t>(outcome)][static_cast<std::size_t>(day)];
    if (!e) e = Ending{outcome, day, node, fought, order, strike};
  }

  BattleTree(const GameState& s, Armies armies, int day, const BattlePlan& plan) : k(StrengthOf(s)), firstDay(day) {
    days.push_back({Node{armies}});
    for (int d = day; d <= kLastBattleDay; ++d) {
      const std::vector<Node>& today = days.back();
      std::vector<Node> next;
      Positions seen(today.size() * 21);
      for (int i = 0; i < static_cast<int>(today.size()); ++i) {
        const Armies now = today[static_cast<std::size_t>(i)].armies;
        const bool asks = !(d == day && plan.attackerOrderedToday);
        if (asks && plan.computerAttacker && ComputerAttackerOrder(s, now) == Retreat) {
          End(Withdrawn, d, i, false);
          continue;
        }
        const int order = plan.computerDefender ? ComputerDefenderOrder(s, now, d) : plan.userDefenderOrder;
        const StrikeRange range = DefenderStrikes(k, order);
        for (int strike = range.low; strike <= range.high; ++strike) {
          const Armies after = FoughtDay(k, now, order, strike);
          if (after.attacker == 0) {
            End(Routed, d, i, true, order, strike);
          } else if (after.defender == 0) {
            End(Conquered, d, i, true, order, strike);
          } else if (d == kLastBattleDay) {
            End(Stalemate, d, i, true, order, strike);
          } else if (seen.add(after)) {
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
  const BattleTree tree(s, armies, day, plan);
  for (std::size_t o = 0; o < f.outcomes.size(); ++o) {
    for (int d = 1; d <= kLastBattleDay; ++d) {
      if (!tree.endings[o][static_cast<std::size_t>(d)]) continue;
      OutcomeDays& days = f.outcomes[o];
      if (!days.possible) days = {true, d, d};
      days.last = d;
    }
  }
  return f;
}

std::optional<std::vector<double>> DrawsEnding(const GameState& s, Armies armies, int fromDay, const BattlePlan& plan,
                                               BattleOutcome outcome, int day) {
  if (day < 1 || day > kLastBattleDay) return std::nullopt;
  const BattleTree tree(s, armies, fromDay, plan);
  const std::optional<Ending>& e = tree.endings[static_cast<std::size_t>(outcome)][static_cast<std::size_t>(day)];
  if (!e) return std::nullopt;
  return tree.DrawsTo(*e);
}

}  // namespace zolga
