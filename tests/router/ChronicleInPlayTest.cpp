// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle over a game that runs by itself: what happened, dated, with the harvest
// and the tax of the player's force, and never more than the last thousand.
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
  // Waits turn after turn.
  void RunUntil(int year, int month) {
    while (g.s.year < year || (g.s.year == year && g.s.month < month)) ASSERT_TRUE(WaitingUserStep(t));
  }
  std::ptrdiff_t Find(const ChronicleEntry& wanted) const {
    const auto it = std::find(entries().begin(), entries().end(), wanted);
    return it == entries().end() ? -1 : it - entries().begin();
  }
  bool Holds(const std::string& part) const {
    return std::any_of(entries().begin(), entries().end(),
                       [&](const ChronicleEntry& e) { return e.text.find(part) != std::string::npos; });
  }
};

TEST_F(ChronicleInPlay, OpensWithTheGamesStartDated) {
  StartNewGame(t, 0, 3, 1);  // scenario 1, April 1560, force 3 (countries 4 and 15)
  // The title's prompts are left out: the game's first text opens the chronicle.
  ASSERT_FALSE(entries().empty());
  EXPECT_EQ(entries().front(), (ChronicleEntry{1560, 3, "それではゲームのスタートです"}));
}

// What the panel shows on the way, and whether the chronicle keeps it: what happened is
// kept, what asks or points the way is not.
struct Kept {
  const char* part;
  bool kept;
};

TEST_F(ChronicleInPlay, KeepsWhatHappenedAndLeavesOutPromptsAndQuestions) {
  StartNewGame(t, 0, 3, 1);
  // The player's own turn: a look at country 1, then land development, which is done.
  while (g.s.phase != phase::Command) ASSERT_TRUE(WaitingUserStep(t));
  ClickButton(g, fraKUNI, 2);
  ClickCountry(g, 0);
  while (g.ui.okVisible) ClickOk(g);
  ASSERT_EQ(g.s.phase, phase::Command);
  ClickButton(g, fraKUNI, 0);
  ClickButton(g, fraSEIZI, 0);
  ClickButton(g, fraKAHI, 0);
  ASSERT_EQ(g.s.phase, phase::ResultShown) << g.ui.lblMES.text;
  const std::string done = g.ui.lblMES.text;
  // A year of the computers' play, with their invasions and battles.
  RunUntil(1561, 4);
  const Kept cases[] = {
      {"番国戦略中", false},         // whose turn it is
      {"ご命令を", false},           // the ruler's prompt
      {"左クリック", false},         // a pick on the map
      {"の情報", false},             // a look at a country
      {"しますか？", false},         // a question
      {"大切ですな", false},         // the domestic menu's word
      {"に侵攻を始めました", true},  // an invasion
      {done.c_str(), true},          // the player's own command
  };
  for (const Kept& c : cases) EXPECT_EQ(Holds(c.part), c.kept) << c.part;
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
  EXPECT_NE(g.ui.lblMES.text, entries().back().text) << "the line goes to the chronicle, not the panel";
  RunUntil(1561, 0);
  EXPECT_EQ(entries().back(), (ChronicleEntry{1561, 0, ExpectedIncome(g.s, "年貢で金が増えました：", false)}));
}

TEST_F(ChronicleInPlay, KeepsTheLastThousand) {
  StartNewGame(t, 0, 3, 1);
  // Sure to pass the thousand: note an event at each step, as a long game would.
  int n = 0;
  while (g.chronicle.added() <= Chronicle::kKept + 5) {
    ASSERT_TRUE(WaitingUserStep(t));
    ShowMessage(g, "event " + std::to_string(n++));
  }
  EXPECT_EQ(entries().size(), Chronicle::kKept);
  EXPECT_EQ(entries().back().text, g.ui.lblMES.text);
}

}  // namespace
}  // namespace zolga::test
