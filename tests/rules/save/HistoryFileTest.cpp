// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "SlotsFixture.h"
#include "base/History.h"
#include "router/Input.h"
#include "save/HistoryFile.h"
#include "save/SaveFormat.h"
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
    for (int back : {2, 1}) {
      earlier.year = g.s.year - (g.s.month < back ? 1 : 0);
      earlier.month = (g.s.month - back + 12) % 12;
      earlier.country(0).soldiers = 100 * back;
      g.history.note(earlier);
    }
    g.history.note(g.s);
    ASSERT_EQ(g.history.months().size(), 3u);
  }
  // `held`: the run played this game before, and its title still holds that history.
  Game& LoadInNextRun(int slot, bool held = false) {
    next_ = std::make_unique<Title>(folder);
    if (held) next_->g.history = g.history;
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
      // A file from anywhere could be shown through a link as this game's history.
      {"a link to its own history, moved elsewhere",
       [](const std::string& p) {
         test::fs::rename(p, p + ".elsewhere");
         test::fs::create_symlink(p + ".elsewhere", p);
       }},
      {"no history file", [](const std::string& p) { std::remove(p.c_str()); }},
      {"a damaged one", [](const std::string& p) { WriteAll(p, "zolga-history 1\n1560 3 x\n"); }},
      {"one of another game", [](const std::string& p) { WriteAll(p, "zolga-history 1\n"); }},
  };
  Save(2);
  const std::string slotText = ReadAll(folder.slot(2));
  for (const Beside& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(HistoryPath(folder.slot(2).string()));
    for (const bool held : {false, true}) {
      SCOPED_TRACE(held ? "at the title of a run that played the game before" : "in a fresh run");
      Game& loaded = LoadInNextRun(2, held);
      ASSERT_EQ(loaded.history.months().size(), 1u);
      EXPECT_EQ(loaded.history.months()[0], (HistoryMonth{g.s.year, g.s.month, TakeTotals(g.s)}));
    }
    EXPECT_EQ(ReadAll(folder.slot(2)), slotText) << "the slot itself is never touched";
  }
}

// A save whose history is far larger than the save itself, as after years of play.
struct LongHistory : SavedHistory {
  void SetUp() override {
    SavedHistory::SetUp();
    Save(0);  // a history of three months beside slot 1
    ASSERT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
    GameState earlier = g.s;
    g.history.clear();
    for (int back = 400; back > 0; --back) {
      const int months = g.s.year * 12 + g.s.month - back;
      earlier.year = months / 12;
      earlier.month = months % 12;
      g.history.note(earlier);
    }
    g.history.note(g.s);
    ASSERT_GT(WriteHistory(g.history).size(), 8 * WriteSave(g.s).size());
  }
  // Room for the save, none for its history.
  test::FullDisk RoomForTheSaveOnly() const { return test::FullDisk(2 * WriteSave(g.s).size()); }
};

TEST_F(LongHistory, SavingItBesideTellsWhetherItWasWritten) {
  const std::string slot = folder.slot(1).string();
  {
    const test::FullDisk full = RoomForTheSaveOnly();
    EXPECT_FALSE(SaveHistoryBeside(slot, g.history));
  }
  EXPECT_FALSE(test::fs::exists(HistoryPath(slot)));
  EXPECT_TRUE(SaveHistoryBeside(slot, g.history));
  EXPECT_EQ(ReadAll(HistoryPath(slot)), WriteHistory(g.history));
}

// The history of the three months saved before ends in the same month: were it left
// beside the new save, the load would take it for the new game's.
TEST_F(LongHistory, OneThatCannotBeWrittenTakesTheOlderOneWithIt) {
  g.s.country(test::kSavedCountry).gold += 1000;
  {
    const test::FullDisk full = RoomForTheSaveOnly();
    Save(0);
  }
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました") << "the save is what counts";
  EXPECT_EQ(ReadAll(folder.slot(0)), WriteSave(g.s));
  EXPECT_FALSE(test::fs::exists(HistoryPath(folder.slot(0).string())));
  const Game& loaded = LoadInNextRun(0);
  ASSERT_EQ(loaded.history.months().size(), 1u);
  EXPECT_EQ(loaded.history.months()[0], (HistoryMonth{g.s.year, g.s.month, TakeTotals(g.s)}));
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
