// SPDX-License-Identifier: GPL-3.0-or-later
// The standings' chart told in words: the newest figures of every force and their change
// over the last twelve months held, in the game's Japanese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/History.h"
#include "model/GameState.h"
#include "speech/HistorySpeech.h"

namespace zolga {
namespace {

GameState Leaders() {
  GameState s;
  s.hero(1).name = "ザンバル";
  s.hero(2).name = "ロウ";
  s.hero(3).name = "ガルディン";
  s.hero(4).name = "ミレ";
  return s;
}

// A month of the history; force f holds 1 + f countries plus `grow`, and its soldiers,
// gold and food are 1000 f + grow, 100 f + grow and 10 f + grow.
HistoryMonth Month(int year, int month, int grow) {
  HistoryMonth m{year, month, {}};
  for (int f = 0; f < kForces; ++f)
    m.forces[static_cast<std::size_t>(f)] = ForceTotals{1 + f + grow, 1000 * f + grow, 100 * f + grow, 10 * f + grow};
  return m;
}

struct SpanCase {
  const char* name;
  std::vector<int> months;  // months since 1560's first, each recorded
  int span;
};

TEST(HistorySpeech, CountsTheChangeFromTheOldestMonthWithinAYear) {
  const SpanCase cases[] = {
      {"none", {}, 0},
      {"one month", {0}, 0},
      {"five months", {0, 1, 2, 3, 4}, 4},
      {"exactly a year", {0, 6, 12}, 12},
      // The month a year back is held: from there, not from the first.
      {"past a year", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 12},
      // A gap where a load found no history: the oldest month within the year.
      {"a gap", {0, 3, 15}, 12},
      // Nothing held within the year but the newest month: no change to tell.
      {"a gap past the year", {0, 2, 16}, 0},
  };
  for (const SpanCase& c : cases) {
    History h;
    for (int m : c.months) ASSERT_TRUE(h.append(Month(1560 + m / 12, m % 12, m)));
    EXPECT_EQ(HistorySpan(h), c.span) << c.name;
  }
}

TEST(HistorySpeech, TellsEachForcesFiguresAndTheirChange) {
  const GameState s = Leaders();
  History h;
  // 1560's third month to 1561's fourth: fourteen months; the change counts from 1560's
  // fourth (grow 1) to 1561's fourth (grow 13): +12 everywhere.
  for (int m = 2; m <= 15; ++m) ASSERT_TRUE(h.append(Month(1560 + m / 12, m % 12, m - 2)));
  EXPECT_EQ(DescribeHistory(h, s),
            "1561年4月現在、12ケ月間の増減。"
            "ザンバルの勢力：国14（+12）、兵士13（+12）、金13（+12）、食糧13（+12）。"
            "ロウの勢力：国15（+12）、兵士1013（+12）、金113（+12）、食糧23（+12）。"
            "ガルディンの勢力：国16（+12）、兵士2013（+12）、金213（+12）、食糧33（+12）。"
            "ミレの勢力：国17（+12）、兵士3013（+12）、金313（+12）、食糧43（+12）");
}

TEST(HistorySpeech, ALossIsToldWithItsSignAndOneMonthWithoutChange) {
  const GameState s = Leaders();
  History h;
  HistoryMonth before = Month(1560, 0, 0);
  before.forces[0] = ForceTotals{3, 500, 80, 900};
  HistoryMonth after = Month(1560, 2, 0);
  after.forces[0] = ForceTotals{0, 0, 80, 1200};
  ASSERT_TRUE(h.append(before));
  EXPECT_EQ(DescribeHistory(h, s).substr(0, std::string("1560年1月現在。ザンバルの勢力：国3、兵士500、金80、食糧900。").size()),
            "1560年1月現在。ザンバルの勢力：国3、兵士500、金80、食糧900。");
  ASSERT_TRUE(h.append(after));
  const std::string told = DescribeHistory(h, s);
  EXPECT_EQ(told.substr(0, told.find("。ロウ")),
            "1560年3月現在、2ケ月間の増減。ザンバルの勢力：国0（-3）、兵士0（-500）、金80（+0）、食糧1200（+300）");
}

TEST(HistorySpeech, NothingRecordedYet) { EXPECT_EQ(DescribeHistory(History{}, Leaders()), "まだ記録がありません"); }

}  // namespace
}  // namespace zolga
