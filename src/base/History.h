// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the war: each force's countries, soldiers, gold and food, month by month
// from the start of the game (or from a load that found no history of its own). It belongs
// to the run; a small file beside each slot keeps it across a save and a load.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "model/World.h"

namespace zolga {

struct GameState;

struct ForceTotals {
  int countries = 0;
  std::int64_t soldiers = 0;
  std::int64_t gold = 0;
  std::int64_t food = 0;
  bool operator==(const ForceTotals&) const = default;
};

struct HistoryMonth {
  int year = 0;
  int month = 0;  // 0-based
  std::array<ForceTotals, kForces> forces{};
  bool operator==(const HistoryMonth&) const = default;
};

// Every force's totals over the countries it holds now.
std::array<ForceTotals, kForces> TakeTotals(const GameState& s);

class History {
 public:
  // Three hundred years of play, whose file a slot's read limit still takes whole; the
  // oldest months go first beyond that.
  static constexpr std::size_t kKept = 12 * 300;

  // Records the month the game stands in, once: the first look in a month counts.
  void note(const GameState& s);
  void clear() { months_.clear(); }
  const std::deque<HistoryMonth>& months() const { return months_; }
  // Appends a month later than the last one; false (and nothing kept) otherwise.
  bool append(const HistoryMonth& m);

 private:
  std::deque<HistoryMonth> months_;
};

// The history as the file beside a slot holds it: a heading line, then a line a month.
std::string WriteHistory(const History& h);
// Reads a history written for a game that stands in `year` and `month`: false, with `h`
// untouched, when the text is damaged or ends in another month than the game's.
bool ParseHistory(const std::string& text, int year, int month, History& h);

}  // namespace zolga
