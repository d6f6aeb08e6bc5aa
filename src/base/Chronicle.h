// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chronicle: every text the message panel has shown, with the year and month it was
// shown in, and a line for each harvest and tax of the player's force. It keeps the last
// entries only and belongs to the run, not to the saved game.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "model/World.h"

namespace zolga {

struct GameState;

struct ChronicleEntry {
  int year = 0;
  int month = 0;  // 0-based
  std::string text;
  bool operator==(const ChronicleEntry&) const = default;
};

class Chronicle {
 public:
  static constexpr std::size_t kKept = 1000;

  // Adds an entry, dropping the oldest beyond kKept. An empty text, or the same text
  // again in the same month, is no new entry: the panel shows nothing new.
  void add(int year, int month, std::string text);
  // Adds a month end's income line, and keeps its summary as the latest one.
  void addIncome(int year, int month, std::string text, std::string summary);
  // Starts anew, with the run's note first when there is one.
  void clear();
  // A word that belongs to the run, not to one game (a settings file the desktop would
  // not read): it is added now, undated, and again at the head of every new start.
  void setRunNote(std::string text);

  const std::deque<ChronicleEntry>& entries() const { return entries_; }
  // How many entries were ever added; the oldest kept one is number added() - size.
  std::uint64_t added() const { return added_; }
  // The latest income's summary, and how many incomes there have been.
  const std::string& latestIncome() const { return latestIncome_; }
  std::uint64_t incomes() const { return incomes_; }

 private:
  std::deque<ChronicleEntry> entries_;
  std::uint64_t added_ = 0;
  std::string latestIncome_;
  std::uint64_t incomes_ = 0;
  std::string runNote_;
};

// The year and month of an entry as the chronicle window heads it; empty before a
// game has a calendar (at the title).
std::string ChronicleDate(const ChronicleEntry& e);

// The gold and food of every country just before a month ends.
struct Stores {
  int month = 0;
  std::array<int, kCountries> gold{};
  std::array<int, kCountries> food{};
};
Stores TakeStores(const GameState& s);

// What the end of the month gave each country of the player's force, as a line for the
// chronicle; empty when the month brought neither harvest nor tax, or the force holds
// no country.
std::string IncomeLine(const Stores& before, const GameState& after);
// The same income in one short line, whatever the number of countries: their count and
// the sum, with the chronicle's key for each country's share; empty as IncomeLine is.
std::string IncomeSummary(const Stores& before, const GameState& after);

}  // namespace zolga
