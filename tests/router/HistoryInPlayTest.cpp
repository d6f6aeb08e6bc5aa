// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "base/History.h"
#include "rules/ai/Headless.h"

namespace zolga {
namespace {

// Years of computer play: the history holds one month for each month played, in order,
// each with the totals the month started with (before its first country's turn).
TEST(HistoryInPlay, HoldsEveryMonthPlayedWithTheTotalsItStartedWith) {
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    test::TestGame t;
    test::StartHeadless(t, 1, level, 77 + level);
    std::vector<HistoryMonth> seen;
    const int endYear = t.g.s.year + 4;
    while (t.g.s.year < endYear && t.g.s.phase != phase::Victory) {
      const GameState& s = t.g.s;
      if (s.currentCountry == 0 && s.phase == phase::NextTurn && !t.g.ui.timWAIT &&
          (seen.empty() || seen.back().month != s.month || seen.back().year != s.year))
        seen.push_back(HistoryMonth{s.year, s.month, TakeTotals(s)});
      ASSERT_TRUE(test::UnattendedStep(t));
    }
    const auto& kept = t.g.history.months();
    ASSERT_GE(seen.size(), 40u);
    ASSERT_EQ(kept.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(kept[i], seen[i]) << i;
      if (i > 0) {
        EXPECT_EQ((kept[i].year * 12 + kept[i].month) - (kept[i - 1].year * 12 + kept[i - 1].month), 1) << i;
      }
    }
  }
}

}  // namespace
}  // namespace zolga
