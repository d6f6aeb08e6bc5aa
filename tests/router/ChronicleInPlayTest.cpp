// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle over a game that runs by itself: every text the panel showed, dated, with
// the harvest and the tax of the player's force, and never more than the last thousand.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Chronicle.h"
#include "support/Drive.h"

namespace zolga {
// Readable failures.
inline void PrintTo(const ChronicleEntry& e, std::ostream* os) { *os << e.year << "/" << e.month << " " << e.text; }
}  // namespace zolga

namespace zolga::test {
namespace {

struct ChronicleInPlay : ::testing::Test {
  TestGame t;
  Game& g = t.g;
  const std::deque<ChronicleEntry>& entries() const { return g.chronicle.entries(); }
  // Waits turn after turn; after every step the panel's text is the chronicle's latest
  // text but for a harvest or tax line noted after it.
  void RunUntil(int year, int month) {
    while (g.s.year < year || (g.s.year == year && g.s.month < month)) {
      ASSERT_TRUE(WaitingUserStep(t));
      ASSERT_FALSE(entries().empty());
      const auto& e = entries();
      const bool latest = e.back().text == g.ui.lblMES.text ||
                          (e.size() > 1 && e[e.size() - 2].text == g.ui.lblMES.text);
      ASSERT_TRUE(latest) << g.ui.lblMES.text;
    }
  }
  std::ptrdiff_t Find(const ChronicleEntry& wanted) const {
    const auto it = std::find(entries().begin(), entries().end(), wanted);
    return it == entries().end() ? -1 : it - entries().begin();
  }
};

TEST_F(ChronicleInPlay, HoldsThePanelsTextsWithTheirDates) {
  StartNewGame(t, 0, 3, 1);  // scenario 1, April 1560, force 3 (countries 4 and 15)
  // The title's prompts are left out: the game's first text opens the chronicle.
  ASSERT_FALSE(entries().empty());
  EXPECT_EQ(entries().front(), (ChronicleEntry{1560, 3, "それではゲームのスタートです"}));
  RunUntil(1560, 5);
  EXPECT_NE(Find({1560, 3, " 1番国戦略中"}), -1);
  EXPECT_NE(Find({1560, 4, " 1番国戦略中"}), -1);
  EXPECT_NE(Find({1560, 4, " 20番国戦略中"}), -1);
}

// What the month end gave the force's countries as they stand, none of them full.
std::string ExpectedIncome(const GameState& s, const char* heading, bool harvest) {
  std::string items;
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = s.country(i);
    if (c.owner != s.playerForce) continue;
    if (!items.empty()) items += "、";
    const int gain = harvest ? 5 * c.publicOrder * c.development : 5 * c.publicOrder;
    items += std::to_string(i + 1) + "番国＋" + std::to_string(gain);
  }
  return heading + items;
}

TEST_F(ChronicleInPlay, TheHarvestAndTheTaxFollowTheLastCountryOfTheMonth) {
  StartNewGame(t, 0, 7, 1);  // force 1, seven countries strong
  RunUntil(1560, 6);
  // The step that ended the month noted the harvest last; the next turn is still to come.
  EXPECT_EQ(entries().back(), (ChronicleEntry{1560, 6, ExpectedIncome(g.s, "収穫で食糧が増えました：", true)}));
  EXPECT_EQ(g.ui.lblMES.text, entries()[entries().size() - 2].text) << "the line goes to the chronicle, not the panel";
  RunUntil(1561, 0);
  EXPECT_EQ(entries().back(), (ChronicleEntry{1561, 0, ExpectedIncome(g.s, "年貢で金が増えました：", false)}));
}

TEST_F(ChronicleInPlay, KeepsTheLastThousand) {
  StartNewGame(t, 0, 3, 1);
  RunUntil(1566, 0);
  EXPECT_GT(g.chronicle.added(), Chronicle::kKept);
  EXPECT_EQ(entries().size(), Chronicle::kKept);
  EXPECT_EQ(entries().back().text, g.ui.lblMES.text);
}

}  // namespace
}  // namespace zolga::test
