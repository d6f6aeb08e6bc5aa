// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "SlotsFixture.h"
#include "base/History.h"
#include "router/Input.h"
#include "save/HistoryFile.h"
#include "save/SlotFiles.h"

namespace zolga {
namespace {

using test::ReadAll;
using test::Slots;
using test::WriteAll;

// Checks the history file kept beside a slot: how its path follows from the slot's, that saving
// and loading carry the months across, and what a load or a new game leaves when there is nothing
// to carry. SavedHistory fills the history, Save writes it, and LoadInNextRun reads the slot into
// a separate Title, so the loaded months cannot be left over from the saving game.
TEST(HistoryPath, StandsBesideTheSlot) {
  EXPECT_EQ(HistoryPath("/home/a/.local/share/zolga/SaveData2.Dat"), "/home/a/.local/share/zolga/SaveData2.history");
  EXPECT_EQ(HistoryPath("Autosave.Dat"), "Autosave.history");
  EXPECT_EQ(HistoryPath("odd"), "odd.history");
}

// The game as saved has a history of three months: two earlier ones and its own.
struct SavedHistory : Slots {
  void SetUp() override {
    Slots::SetUp();
    g.history.clear();
    GameState earlier = g.s;
    // Goes from the older month to the newer, with the saved month noted last.
    for (int back : {2, 1}) {
      // Months count from 0, so going back past 0 borrows a year. From month 0, back 2 gives (0 -
      // 2 + 12) % 12 = 10 of the year before; from month 3 it gives 1 of the same year.
      earlier.year = g.s.year - (g.s.month < back ? 1 : 0);
      earlier.month = (g.s.month - back + 12) % 12;
      earlier.country(0).soldiers = 100 * back;
      g.history.note(earlier);
    }
    g.history.note(g.s);
    ASSERT_EQ(g.history.months().size(), 3u);
  }
  // The Title is kept in next_ so that the returned reference outlives the call. The next call
  // replaces it, and references from the earlier one then dangle.
  Game& LoadInNextRun(int slot) {
    next_ = std::make_unique<Title>(folder);
    ClickButton(next_->g, fraFILE, slot);
    EXPECT_TRUE(next_->t.box.shown.empty());
    return next_->g;
  }
  std::unique_ptr<Title> next_;
};

TEST_F(SavedHistory, SurvivesASaveAndALoad) {
  Save(1);
  EXPECT_EQ(ReadAll(HistoryPath(folder.slot(1).string())), WriteHistory(g.history));
  const auto saved = g.history.months();
  EXPECT_EQ(LoadInNextRun(1).history.months(), saved);
}

// What stands beside the slot when the next run loads it.
struct Beside {
  const char* name;
  void (*spoil)(const std::string& historyPath);
};

TEST_F(SavedHistory, ALoadWithoutItsOwnHistoryStartsTheHistoryAtTheLoadedMonth) {
  const Beside cases[] = {
      {"no history file", [](const std::string& p) { std::remove(p.c_str()); }},
      {"a damaged one", [](const std::string& p) { WriteAll(p, "zolga-history 1\n1560 3 x\n"); }},
      {"one of another game", [](const std::string& p) { WriteAll(p, "zolga-history 1\n"); }},
  };
  Save(2);
  const std::string slotText = ReadAll(folder.slot(2));
  for (const Beside& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the history file changes here. The slot saved once above serves all the cases, so each
    // load must end with the same single month.
    c.spoil(HistoryPath(folder.slot(2).string()));
    Game& loaded = LoadInNextRun(2);
    ASSERT_EQ(loaded.history.months().size(), 1u);
    EXPECT_EQ(loaded.history.months()[0], (HistoryMonth{g.s.year, g.s.month, TakeTotals(g.s)}));
    EXPECT_EQ(ReadAll(folder.slot(2)), slotText) << "the slot itself is never touched";
  }
}

TEST_F(SavedHistory, ANewGameStartsAHistoryOfItsOwn) {
  Title next(folder);
  ClickButton(next.g, fraFILE, 3);  // back to the title
  // Starts from a filled history, so that finding it empty at the end shows the new game cleared
  // it.
  next.g.history = g.history;
  ClickButton(next.g, fraMODE, 0);
  ClickButton(next.g, fraSENA, 1);
  EXPECT_TRUE(next.g.history.months().empty());
}

}  // namespace
}  // namespace zolga
