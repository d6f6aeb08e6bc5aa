// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Chronicle.h"

#include <gtest/gtest.h>

#include "flow/Calendar.h"
#include "model/Scenarios.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

// 1005 entries go in and the five oldest fall out, so the front is i = 5 and the back i = 1004, in
// month 1004 % 12 = 8. added() goes on counting the entries that were dropped.
TEST(Chronicle, KeepsTheLastThousandEntriesInOrder) {
  Chronicle c;
  for (int i = 0; i < 1005; ++i) c.add(1560, i % 12, "text " + std::to_string(i));
  ASSERT_EQ(c.entries().size(), Chronicle::kKept);
  EXPECT_EQ(c.added(), 1005u);
  EXPECT_EQ(c.entries().front(), (ChronicleEntry{1560, 5, "text 5"}));
  EXPECT_EQ(c.entries().back(), (ChronicleEntry{1560, 1004 % 12, "text 1004"}));
}

// A new entry is compared with the last one only. The second "a" is dropped, but the fourth call
// is kept because "b" stands between, and the fifth because the month differs: four entries in
// all.
TEST(Chronicle, TheSameTextInTheSameMonthIsNoNewEntry) {
  Chronicle c;
  c.add(1560, 3, "a");
  c.add(1560, 3, "a");
  c.add(1560, 3, "b");
  c.add(1560, 3, "a");
  c.add(1560, 4, "a");
  EXPECT_EQ(c.added(), 4u);
  ASSERT_EQ(c.entries().size(), 4u);
  EXPECT_EQ(c.entries()[3], (ChronicleEntry{1560, 4, "a"}));
}

// The note survives clear(), which puts it back as the first entry with year 0, the year that
// ChronicleDate shows as no date.
TEST(Chronicle, TheRunsNoteHeadsEveryNewStart) {
  Chronicle c;
  c.clear();
  EXPECT_TRUE(c.entries().empty()) << "no note, nothing";
  c.setRunNote("note");
  c.add(1560, 0, "a");
  c.clear();
  c.add(1561, 0, "b");
  ASSERT_EQ(c.entries().size(), 2u);
  EXPECT_EQ(c.entries().front(), (ChronicleEntry{0, 0, "note"}));
  EXPECT_EQ(ChronicleDate(c.entries().front()), "") << "undated";
  EXPECT_EQ(c.entries().back(), (ChronicleEntry{1561, 0, "b"}));
}

TEST(Chronicle, DatesShowTheMonthFromOne) {
  EXPECT_EQ(ChronicleDate({1560, 0, "x"}), "1560年1月");
  EXPECT_EQ(ChronicleDate({1578, 11, "x"}), "1578年12月");
  EXPECT_EQ(ChronicleDate({0, 0, "モードを選択してください"}), "") << "the title has no calendar";
}

// Scenario 1 with the player on force 3, which holds countries 4 and 15.
struct MonthEndIncome : ::testing::Test {
  test::TestGame t;
  // Bound to the game inside `t`, so `t` has to be declared before it.
  GameState& s = t.g.s;
  void SetUp() override {
    SetUpScenario(s, 0);
    s.playerForce = 3;
  }
  // The stores are copied before MonthEnd changes them, since both lines are worked out from the
  // difference. Months count from 0: 5 is June and 11 December.
  std::string EndMonth(int month) {
    s.month = month;
    const Stores before = TakeStores(s);
    MonthEnd(t.g);
    summary = IncomeSummary(before, s);
    return IncomeLine(before, s);
  }
  std::string summary;  // the strip's line for the month ended last
};

TEST_F(MonthEndIncome, TheHarvestNamesWhatEachCountryOfTheForceGained) {
  // 5 x public order x development: 5 x 60 x 50 and 5 x 80 x 60.
  EXPECT_EQ(EndMonth(5), "収穫で食糧が増えました：4番国＋15000、15番国＋24000");
}

// The strip has room for one short line, however many countries the force holds.
TEST_F(MonthEndIncome, TheSummaryGivesTheCountAndTheSum) {
  struct Row {
    int month;
    const char* summary;
  };
  for (const Row& row : {Row{5, "収穫で食糧が増えました：2か国で計＋39000（国ごとの内訳はF2）"},
                         Row{11, "年貢で金が増えました：2か国で計＋700（国ごとの内訳はF2）"}, Row{2, ""}}) {
    // Each row starts again from the scenario's figures, not from what the previous month's end
    // left in the stores.
    SetUp();
    EndMonth(row.month);
    EXPECT_EQ(summary, row.summary) << row.month;
  }
  for (Country& c : s.countries) c.owner = 3;
  EndMonth(5);
  EXPECT_NE(summary.find("20か国"), std::string::npos) << summary;
}

TEST_F(MonthEndIncome, TheTaxNamesWhatEachCountryOfTheForceGained) {
  EXPECT_EQ(EndMonth(11), "年貢で金が増えました：4番国＋300、15番国＋400");
}

TEST_F(MonthEndIncome, AFullStoreGainsOnlyUpToTheCap) {
  // Country index 3 is shown as 4番国. Its harvest of 15000 would pass the cap of 99999, so the line
  // reports the 9 that fitted.
  s.country(3).food = 99990;
  EXPECT_EQ(EndMonth(5), "収穫で食糧が増えました：4番国＋9、15番国＋24000");
}

TEST_F(MonthEndIncome, OtherMonthsAndADefeatedForceGiveNoLine) {
  EXPECT_EQ(EndMonth(2), "");
  for (Country& c : s.countries)
    if (c.owner == 3) c.owner = 0;
  EXPECT_EQ(EndMonth(5), "");
}

}  // namespace
}  // namespace zolga
