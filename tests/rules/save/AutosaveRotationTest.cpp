// SPDX-License-Identifier: GPL-3.0-or-later
// The last three autosaves: each new turn moves the ones before it back a place, the
// oldest of three going; 続きから resumes the newest, and the title offers the two before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFolder.h"
#include "base/History.h"
#include "base/Phases.h"
#include "model/Scenarios.h"
#include "router/Input.h"
#include "router/OpenClose.h"
#include "save/Autosave.h"
#include "save/AutosaveFiles.h"
#include "save/SaveFormat.h"
#include "support/TestGame.h"
#include "support/Ticks.h"

namespace zolga {
namespace {

using test::ReadAll;
using test::SaveFolder;
using test::WriteAll;

// The game at the start of the player's turn in month `m` (0-based) of the first
// scenario, country 8 the player's and his turn's, with a history of that one month.
GameState TurnIn(int m) {
  GameState s;
  SetUpScenario(s, 0);
  s.playerForce = s.country(7).owner;
  s.currentCountry = 7;
  s.month = m;
  s.phase = phase::Command;
  return s;
}

// A run that autosaves one turn after another into the folder.
struct AutosavingRun {
  test::TestGame t;
  Game& g = t.g;
  explicit AutosavingRun(const SaveFolder& f) { t.platform.saves = f.path().string(); }
  void Autosave(int m) {
    g.s = TurnIn(m);
    g.history.clear();
    g.history.note(g.s);
    ASSERT_TRUE(WriteAutosave(g));
  }
};

// The month of the save at each place, newest first; -1 where none is, -2 where one
// that does not load is.
std::vector<int> Months(const SaveFolder& f) {
  std::vector<int> out;
  for (int age = 0; age < kAutosaveCount; ++age) {
    const std::string path = AutosavePathAt(f.path().string(), age);
    if (!test::fs::exists(path)) {
      out.push_back(-1);
      continue;
    }
    GameState s;
    out.push_back(ParseSave(ReadAll(path), s) ? s.month : -2);
  }
  return out;
}

// The month the history beside each place ends in, as Months() does.
std::vector<int> HistoryMonths(const SaveFolder& f) {
  std::vector<int> out;
  for (int age = 0; age < kAutosaveCount; ++age) {
    const std::string path = AutosavePathAt(f.path().string(), age);
    const std::string history = path.substr(0, path.size() - 4) + ".history";
    int month = -1;
    for (int m = 0; m < 12 && test::fs::exists(history); ++m) {
      History h;
      if (ParseHistory(ReadAll(history), 1560, m, h)) month = m;
    }
    out.push_back(month);
  }
  return out;
}

struct WrittenCase {
  int written;             // autosaves of turns in months 0, 1, 2, ...
  std::vector<int> months;  // what each place holds then, newest first
};

class AutosavesWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(AutosavesWritten, KeepTheLastThreeNewestFirstEachWithItsHistory) {
  const WrittenCase& c = GetParam();
  SaveFolder folder;
  AutosavingRun run(folder);
  for (int m = 0; m < c.written; ++m) ASSERT_NO_FATAL_FAILURE(run.Autosave(m));
  EXPECT_EQ(Months(folder), c.months);
  EXPECT_EQ(HistoryMonths(folder), c.months);
}

INSTANTIATE_TEST_SUITE_P(Counts, AutosavesWritten,
                         ::testing::Values(WrittenCase{0, {-1, -1, -1}}, WrittenCase{1, {0, -1, -1}},
                                           WrittenCase{2, {1, 0, -1}}, WrittenCase{3, {2, 1, 0}},
                                           WrittenCase{4, {3, 2, 1}}),
                         [](const auto& p) { return std::to_string(p.param.written) + "Written"; });

// The turn autosaved again, as the window's close does, takes its own place.
TEST(Autosaves, TheSameTurnAgainReplacesItsOwn) {
  SaveFolder folder;
  AutosavingRun run(folder);
  run.Autosave(0);
  run.Autosave(1);
  run.g.s.country(7).gold = 4321;  // spent since the turn began
  ASSERT_TRUE(WriteAutosave(run.g));
  EXPECT_EQ(Months(folder), (std::vector<int>{1, 0, -1}));
  GameState newest;
  ASSERT_TRUE(ParseSave(ReadAll(folder.autosave()), newest));
  EXPECT_EQ(newest.country(7).gold, 4321);
}

// What a kill between two steps of a move leaves, and the next autosave after it: no
// save that was whole is lost, and the gap fills.
struct KilledCase {
  const char* name;
  std::vector<int> before;  // the month at each place as the kill left it, -1 for none
  bool historyOnlyMoved;    // the history of place 2 moved to place 3, its save not yet
  std::vector<int> after;   // each place once month 9 is autosaved
};

class KilledMidMove : public ::testing::TestWithParam<KilledCase> {};

TEST_P(KilledMidMove, TheNextAutosaveLosesNoWholeOne) {
  const KilledCase& c = GetParam();
  SaveFolder folder;
  const std::string root = folder.path().string();
  for (int age = 0; age < kAutosaveCount; ++age) {
    const int m = c.before[static_cast<std::size_t>(age)];
    if (m < 0) continue;
    const std::string path = AutosavePathAt(root, age);
    WriteAll(path, WriteSave(TurnIn(m)));
    History h;
    h.note(TurnIn(m));
    WriteAll(path.substr(0, path.size() - 4) + ".history", WriteHistory(h));
  }
  if (c.historyOnlyMoved)
    test::fs::rename(root + "/Autosave2.history", root + "/Autosave3.history");
  {
    // Continue, before the next autosave, resumes the newest whole one.
    test::TestGame title;
    title.platform.saves = root;
    LoadEvent(title.g);
    ClickButton(title.g, fraMODE, kContinueButton);
    int newest = -1;
    for (const int m : c.before) newest = newest < 0 ? m : newest;
    EXPECT_EQ(title.g.s.month, newest);
  }
  AutosavingRun run(folder);
  run.Autosave(9);
  EXPECT_EQ(Months(folder), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KilledMidMove,
    ::testing::Values(
        // Place 2 moved to place 3, place 1 not yet moved.
        KilledCase{"AfterTheSecondPlaceMoved", {5, -1, 4}, false, {9, 5, 4}},
        // Place 1 moved too, the new one not yet written.
        KilledCase{"BeforeTheNewOneWasWritten", {-1, 5, 4}, false, {9, 5, 4}},
        // Between the history's rename and the save's: the save stays whole.
        KilledCase{"BetweenAHistoryAndItsSave", {6, 5, 4}, true, {9, 6, 5}}),
    [](const auto& p) { return std::string(p.param.name); });

// The title with a full set: 続きから resumes the newest, and buttons 4 and 5 the two
// before it, captioned with their turns; a place that does not load is passed over.
struct OfferCase {
  const char* name;
  std::vector<int> months;  // at each place, -1 for none, -2 for a damaged file
  std::vector<std::string> older;  // the captions of buttons 4 and 5 shown
  std::vector<int> resumed;        // the month each shown button (3, 4, 5) resumes
};

class TitleOffers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(TitleOffers, TheNewestAsContinueAndTheTwoBefore) {
  const OfferCase& c = GetParam();
  SaveFolder folder;
  for (int age = 0; age < kAutosaveCount; ++age) {
    const int m = c.months[static_cast<std::size_t>(age)];
    if (m != -1) WriteAll(AutosavePathAt(folder.path().string(), age), m == -2 ? "spoilt" : WriteSave(TurnIn(m)));
  }
  for (std::size_t shown = 0; shown < c.resumed.size(); ++shown) {
    SCOPED_TRACE(shown);
    test::TestGame t;
    t.platform.saves = folder.path().string();
    LoadEvent(t.g);
    const Frame& mode = t.g.ui.frame(fraMODE);
    std::vector<std::string> older;
    for (int b = kOlderAutosaveButton; b < kOlderAutosaveButton + kOlderAutosaveButtons; ++b)
      if (mode.buttons[static_cast<std::size_t>(b)].visible) older.push_back(mode.buttons[static_cast<std::size_t>(b)].caption);
    EXPECT_EQ(older, c.older);
    EXPECT_TRUE(mode.buttons[kContinueButton].visible);
    // Its digit key presses it, as any menu button's.
    KeyHandler(t.g, kKeyDigit1 + kContinueButton + static_cast<int>(shown));
    EXPECT_EQ(t.g.s.phase, phase::NextTurn);
    EXPECT_EQ(t.g.s.month, c.resumed[shown]);
    EXPECT_TRUE(t.box.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, TitleOffers,
    ::testing::Values(OfferCase{"Three", {6, 5, 4}, {"6月・8番国", "5月・8番国"}, {6, 5, 4}},
                      OfferCase{"TwoAfterAGap", {-1, 5, 4}, {"5月・8番国"}, {5, 4}},
                      OfferCase{"TheNewestSpoilt", {-2, 5, 4}, {"5月・8番国"}, {5, 4}},
                      OfferCase{"OnlyTheNewest", {3, -1, -1}, {}, {3}}),
    [](const auto& p) { return std::string(p.param.name); });

// Loading a slot, and playing it to the player's next turn, keeps the game Continue
// would have resumed one place back, where the title still offers it.
TEST(Autosaves, ASlotLoadedKeepsTheGameBeforeIt) {
  SaveFolder folder;
  AutosavingRun real(folder);
  real.Autosave(4);
  GameState other = TurnIn(10);
  other.currentCountry = 2;
  other.playerForce = other.country(2).owner;
  WriteAll(folder.slot(0), WriteSave(other));

  test::TestGame t;
  t.platform.saves = folder.path().string();
  LoadEvent(t.g);
  ClickButton(t.g, fraMODE, 1);
  ClickButton(t.g, fraFILE, 0);
  ASSERT_EQ(t.g.s.month, 10);
  t.g.s.phase = phase::Command;
  ASSERT_TRUE(WriteAutosave(t.g));
  EXPECT_EQ(Months(folder), (std::vector<int>{10, 4, -1}));

  test::TestGame next;
  next.platform.saves = folder.path().string();
  LoadEvent(next.g);
  const Button& older = next.g.ui.frame(fraMODE).buttons[kOlderAutosaveButton];
  EXPECT_TRUE(older.visible);
  EXPECT_EQ(older.caption, "5月・8番国");
}

// 続きから resumes this game's own autosave: its turn, autosaved again as it begins, keeps
// its place, and a close before it, where nothing can be saved, names that turn.
TEST(Autosaves, ContinuedTheTurnKeepsItsPlaceAndTheCloseNamesIt) {
  SaveFolder folder;
  {
    AutosavingRun earlier(folder);
    earlier.Autosave(3);
    earlier.Autosave(4);
  }
  test::TestGame t;
  t.platform.saves = folder.path().string();
  LoadEvent(t.g);
  ClickButton(t.g, fraMODE, kContinueButton);
  // Closed in the pause before the turn, where nothing can be saved.
  t.box.answer = false;
  EXPECT_FALSE(MayClose(t.g));
  ASSERT_EQ(t.box.asked.size(), 1u);
  EXPECT_EQ(t.box.asked[0],
            "今はゲームを記録できません。\n終了すると、次は最後の自動記録\n（1560年5月・8番国の手番のはじめ）から"
            "再開します。\nゲームを終了しますか？");
  test::RunOutWait(t);
  AutoTick(t.g);
  ASSERT_EQ(t.g.s.phase, phase::Command);
  EXPECT_EQ(Months(folder), (std::vector<int>{4, 3, -1}));
}

}  // namespace
}  // namespace zolga
