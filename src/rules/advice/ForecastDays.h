// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positions a battle can be in at the start of each day, kept as one row of
// defender counts for each number of attackers, a bit a count. A day's fighting moves a
// whole row at once: the defenders' loss depends on the attackers and the draw alone, so
// tens of thousands of positions cost a few hundred shifted rows.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "advice/Forecast.h"

namespace zolga {

// One day's positions.
struct DayPositions {
  int day = 0;
  int base = 0;                     // the defender count of a row's first bit
  int words = 1;                    // each row's length
  std::vector<int> attackers;       // the rows' attacker counts, ascending
  std::vector<std::uint64_t> bits;  // the rows, one after another

  const std::uint64_t* row(std::size_t i) const { return bits.data() + i * static_cast<std::size_t>(words); }
  bool has(Armies a) const;
};

// A position that ends the battle, and the defender's order and strike that end it.
struct Witness {
  Armies at;
  bool fought;  // a retreat ends the day before any draw
  int order = Fight;
  int strike = 0;
};

// Every position of every day, and one way to each ending by outcome and day.
struct BattleDays {
  BattleDays(const GameState& s, Armies armies, int day, const BattlePlan& plan);

  // The draws, one a day fought, that lead to `e` on `day`.
  std::optional<std::vector<double>> DrawsTo(const Witness& e, int day) const;

  std::array<std::array<std::optional<Witness>, kLastBattleDay + 1>, 4> endings{};

 private:
  // The orders the plan gives in `at` on `day`.
  bool Retreats(Armies at, int day) const;
  int DefenderOrder(Armies at, int day) const;
  void End(BattleOutcome outcome, int day, Witness w);
  std::optional<DayPositions> Follow(const DayPositions& today);

  const GameState& s_;
  BattlePlan plan_;
  BattleStrength k_;
  int firstDay_;
  std::vector<DayPositions> days_;
};

}  // namespace zolga
