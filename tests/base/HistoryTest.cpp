// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/History.h"
#include "model/GameState.h"
#include "model/Scenarios.h"

namespace zolga {
namespace {

// The date is set after SetUpScenario so that the scenario's own cannot replace it. Two calls with
// the same arguments give equal figures, which lets a test compare with an untouched state.
GameState ScenarioAt(int year, int month) {
  GameState s;
  SetUpScenario(s, 0);
  s.year = year;
  s.month = month;
  return s;
}

TEST(History, TotalsAddUpEachForcesCountries) {
  GameState s = ScenarioAt(1000, 0);
  // Blank countries belong to force 0, so it holds all but the three that are given away below.
  for (Country& c : s.countries) c = Country{};
  s.country(0) = Country{.owner = 2, .gold = 150000, .food = 7, .soldiers = 12000};  // past the caps
  s.country(5) = Country{.owner = 2, .gold = 1, .food = 3, .soldiers = 5};
  s.country(9).owner = 1;
  const auto t = TakeTotals(s);
  // In order: countries, soldiers 12000 + 5, gold 150000 + 1, food 7 + 3. The sums are not cut to
  // a country's caps.
  EXPECT_EQ(t[2], (ForceTotals{2, 12005, 150001, 10}));
  EXPECT_EQ(t[1].countries, 1);
  EXPECT_EQ(t[0].countries, kCountries - 3);
  EXPECT_EQ(t[3], ForceTotals{});
}

TEST(History, AMonthIsNotedOnceAtItsFirstLook) {
  History h;
  GameState s = ScenarioAt(1000, 3);
  h.note(s);
  s.country(0).soldiers += 500;  // later in the same month
  h.note(s);
  ASSERT_EQ(h.months().size(), 1u);
  // The totals are those of the first look, without the 500 soldiers added since; the next month's
  // entry has them.
  EXPECT_EQ(h.months()[0].forces, TakeTotals(ScenarioAt(1000, 3)));
  s.month = 4;
  h.note(s);
  ASSERT_EQ(h.months().size(), 2u);
  EXPECT_EQ(h.months()[1].forces, TakeTotals(s));
}

TEST(History, KeepsTheNewestMonthsOnly) {
  History h;
  GameState s = ScenarioAt(0, 0);
  // Five months more than are kept, counted from year 0, month 0: months 0 to 4 drop out and month
  // 5 becomes the oldest.
  for (std::size_t i = 0; i < History::kKept + 5; ++i) {
    s.year = static_cast<int>(i / 12);
    s.month = static_cast<int>(i % 12);
    h.note(s);
  }
  ASSERT_EQ(h.months().size(), History::kKept);
  EXPECT_EQ(h.months().front().month, 5);
  EXPECT_EQ(h.months().back().year, s.year);
}

// The three months cross a year's end and include gold past the cap. The date given to
// ParseHistory is that of the last month noted, as it must be for the text to be accepted.
TEST(History, WrittenAndReadBackWhole) {
  History h;
  GameState s = ScenarioAt(1024, 10);
  h.note(s);
  s.month = 11;
  s.country(3).gold = 150000;
  h.note(s);
  s.year = 1025;
  s.month = 0;
  h.note(s);
  History read;
  ASSERT_TRUE(ParseHistory(WriteHistory(h), 1025, 0, read));
  EXPECT_EQ(read.months(), h.months());
}

// A history read for a game in 1000, month 1 (0-based), from texts made from this one.
struct Damage {
  const char* name;
  std::string text;
};

TEST(History, ADamagedOrForeignHistoryIsRefusedAndChangesNothing) {
  History h;
  GameState s = ScenarioAt(1000, 0);
  h.note(s);
  s.month = 1;
  h.note(s);
  const std::string good = WriteHistory(h);
  // Force 0's countries: the other forces hold the rest.
  const auto force0 = std::count_if(s.countries.begin(), s.countries.end(), [](const Country& c) { return c.owner == 0; });
  // One case below writes force0 - 1; from zero that would be a negative figure, refused for
  // another reason than the one under test.
  ASSERT_GT(force0, 0);
  const std::string heading = good.substr(0, good.find('\n') + 1);
  // Each piece keeps its newline, so heading, first and second can be joined in any order and
  // still be whole lines.
  const std::string first = good.substr(heading.size(), good.find('\n', heading.size()) + 1 - heading.size());
  const std::string second = good.substr(heading.size() + first.size());
  // Changes the first match only. If `from` is not found, replace throws std::out_of_range, so no
  // case can pass with its text undamaged.
  auto replaced = [](std::string t, const std::string& from, const std::string& to) {
    return t.replace(t.find(from), from.size(), to);
  };
  // A month's line starts with the year, the month and force 0's number of countries. Most cases
  // break one rule and leave the rest of the text as written.
  const Damage cases[] = {
      {"empty", ""},
      {"heading only", heading},
      {"another heading", replaced(good, "history 1", "history 2")},
      {"cut short in a line", good.substr(0, good.size() - 4)},
      {"a word in a line", heading + first + replaced(second, " ", " x")},
      {"a field too many", replaced(good, "\n1000 1", " 7\n1000 1")},
      {"months out of order", heading + second + first},
      {"a month twice", heading + first + first + second},
      {"a month of 12", replaced(good, "1000 1 ", "1000 12 ")},
      {"a negative figure", heading + first + second.substr(0, second.rfind(' ') + 1) + "-" + second.substr(second.rfind(' ') + 1)},
      {"a force of more countries than there are", replaced(good, "1000 1 ", "1000 1 1")},
      {"forces that hold nineteen countries", replaced(good, "1000 1 " + std::to_string(force0) + " ", "1000 1 " + std::to_string(force0 - 1) + " ")},
      {"ends in another month than the game", heading + first},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // The target already holds a month, so a refused text that cleared or partly filled it would
    // show in the comparison.
    History kept;
    kept.note(ScenarioAt(999, 0));
    const auto before = kept.months();
    EXPECT_FALSE(ParseHistory(d.text, 1000, 1, kept));
    EXPECT_EQ(kept.months(), before);
  }
  History read;
  EXPECT_TRUE(ParseHistory(good, 1000, 1, read)) << "the undamaged text itself is read";
}

}  // namespace
}  // namespace zolga
