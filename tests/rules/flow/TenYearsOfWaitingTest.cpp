// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "base/Phases.h"
#include "model/Invariants.h"
#include "support/Drive.h"

namespace zolga {
namespace {

struct Observation {
  int year, month;
  Country country;
};

// The user waits on every turn for ten years. Between two of the user's turns in one
// country a month apart, nothing but the harvest and the tax can change its gold and food
// (the computer never sends goods to another force, battles cost only soldiers).
class TenYearsOfWaiting : public ::testing::TestWithParam<int> {};

TEST_P(TenYearsOfWaiting, CalendarHarvestAndTaxComeOutRight) {
  const int scenario = GetParam();
  test::TestGame t;
  Game& g = t.g;
  // Play the force that owns country 5 in scenarios 1 and 2 (force 0) or country 11 (force 1).
  test::StartNewGame(t, scenario, scenario < 2 ? 4 : 10, 0);
  const int startYear = g.s.year;
  const int startMonth = g.s.month;

  std::array<std::optional<Observation>, kCountries> last{};
  int userTurns = 0, harvests = 0, taxes = 0;
  int prevYear = g.s.year, prevMonth = g.s.month, prevCountry = g.s.currentCountry;
  for (long step = 0; step < 2'000'000 && g.s.year < startYear + 10; ++step) {
    const bool moved = test::WaitingUserStep(t);
    ASSERT_TRUE(moved) << "stuck in phase " << g.s.phase;
    ASSERT_EQ(CheckInvariants(g.s), "");
    // The calendar only ever moves forward by one turn, one month at a time.
    if (g.s.year != prevYear || g.s.month != prevMonth) {
      const int months = (g.s.year - prevYear) * 12 + g.s.month - prevMonth;
      ASSERT_EQ(months, 1);
      ASSERT_EQ(prevCountry, 19);
      ASSERT_EQ(g.s.currentCountry, 0);
    }
    prevYear = g.s.year;
    prevMonth = g.s.month;
    prevCountry = g.s.currentCountry;

    if (g.s.phase != phase::Command) continue;
    ++userTurns;
    const int c = g.s.currentCountry;
    const Country& now = g.s.country(c);
    if (const auto& before = last[static_cast<std::size_t>(c)]) {
      const int months = (g.s.year - before->year) * 12 + g.s.month - before->month;
      ASSERT_EQ(months, 1);
      int food = before->country.food, gold = before->country.gold;
      if (g.s.month == 6) {
        food = std::min(food + 5 * before->country.publicOrder * before->country.development, 99999);
        ++harvests;
      }
      if (g.s.month == 0) {
        gold = std::min(gold + 5 * before->country.publicOrder, 99999);
        ++taxes;
      }
      EXPECT_EQ(now.food, food) << "country " << c + 1 << " " << g.s.year << "/" << g.s.month + 1;
      EXPECT_EQ(now.gold, gold) << "country " << c + 1 << " " << g.s.year << "/" << g.s.month + 1;
    }
    last[static_cast<std::size_t>(c)] = Observation{g.s.year, g.s.month, now};
  }
  EXPECT_EQ(g.s.year, startYear + 10);
  EXPECT_EQ(g.s.month, 0);
  (void)startMonth;
  EXPECT_GT(userTurns, 0);
  EXPECT_GT(harvests, 0);
  EXPECT_GT(taxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TenYearsOfWaiting, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace zolga
