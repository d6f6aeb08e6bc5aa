// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/History.h"

#include <sstream>

#include "model/GameState.h"

namespace zolga {

namespace {
constexpr const char* kHeading = "zolga-history 1";

// Far above any figure twenty countries can reach, even past the caps.
constexpr std::int64_t kFigureLimit = 1'000'000'000'000LL;

// Puts year and 0-based month on one scale, so that months compare across a year's end: year 3,
// month 11 gives 47, and year 4, month 0 gives 48.
long long MonthNumber(int year, int month) { return static_cast<long long>(year) * 12 + month; }

bool Later(const HistoryMonth& m, const HistoryMonth& before) {
  return MonthNumber(m.year, m.month) > MonthNumber(before.year, before.month);
}

// Tells whether a month read from text could be real. The countries of all forces must add up to
// exactly kCountries, so a line that loses a country or counts one twice is refused even when each
// figure is in range.
bool Sound(const HistoryMonth& m) {
  if (m.month < 0 || m.month > 11) return false;
  int countries = 0;
  for (const ForceTotals& f : m.forces) {
    if (f.countries < 0 || f.countries > kCountries) return false;
    for (std::int64_t v : {f.soldiers, f.gold, f.food})
      if (v < 0 || v > kFigureLimit) return false;
    countries += f.countries;
  }
  return countries == kCountries;
}
}  // namespace

std::array<ForceTotals, kForces> TakeTotals(const GameState& s) {
  std::array<ForceTotals, kForces> totals{};
  for (const Country& c : s.countries) {
    // A country whose owner is no force's index counts for nobody; the test also keeps the index
    // below inside the array.
    if (c.owner < 0 || c.owner >= kForces) continue;
    ForceTotals& t = totals[static_cast<std::size_t>(c.owner)];
    t.countries += 1;
    t.soldiers += c.soldiers;
    t.gold += c.gold;
    t.food += c.food;
  }
  return totals;
}

void History::note(const GameState& s) {
  if (!months_.empty() && months_.back().year == s.year && months_.back().month == s.month) return;
  months_.push_back(HistoryMonth{s.year, s.month, TakeTotals(s)});
  while (months_.size() > kKept) months_.pop_front();
}

// ParseHistory relies on the refusal: one repeated or backdated month makes it reject the whole
// text.
bool History::append(const HistoryMonth& m) {
  if (!months_.empty() && !Later(m, months_.back())) return false;
  months_.push_back(m);
  while (months_.size() > kKept) months_.pop_front();
  return true;
}

// Each force's four figures follow the year and month in the order of the forces array.
// ParseHistory reads them back in the same order, so the two must change together.
std::string WriteHistory(const History& h) {
  std::ostringstream out;
  out << kHeading << '\n';
  for (const HistoryMonth& m : h.months()) {
    out << m.year << ' ' << m.month;
    for (const ForceTotals& f : m.forces) out << ' ' << f.countries << ' ' << f.soldiers << ' ' << f.gold << ' ' << f.food;
    out << '\n';
  }
  return out.str();
}

bool ParseHistory(const std::string& text, int year, int month, History& h) {
  // Every line ends in a break: a file cut short in its last figure would still read.
  if (text.empty() || text.back() != '\n') return false;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeading) return false;
  // The months gather here and reach the caller's history only after the last check, which is what
  // leaves `h` as it was on a failure.
  History read;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    HistoryMonth m;
    fields >> m.year >> m.month;
    for (ForceTotals& f : m.forces) fields >> f.countries >> f.soldiers >> f.gold >> f.food;
    std::string rest;
    // One look at the stream is enough for the whole line, since a failed read makes the ones
    // after it fail too: a missing figure, a word in place of a number and a blank line all end
    // here. Anything left after the last force's food is refused as well.
    if (fields.fail() || (fields >> rest) || !Sound(m) || !read.append(m)) return false;
  }
  // A history that stops short of the game's month belongs to another game.
  if (read.months().empty() || read.months().back().year != year || read.months().back().month != month) return false;
  h = std::move(read);
  return true;
}

}  // namespace zolga
