// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave at the start of the player's turns, and 続きから at the title.
#include "save/Autosave.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveFolder.h"
#include "SlotsFixture.h"
#include "router/Input.h"
#include "router/OpenClose.h"
#include "router/PhaseMachine.h"
#include "save/SaveFormat.h"
#include "save/SlotSummary.h"
#include "support/Seen.h"
#include "support/Ticks.h"

namespace zolga {
namespace {

using test::ReadAll;
using test::SaveFolder;
using test::WriteAll;

// The first scenario, force 0 the player's, with the tick about to start the turn of
// country `c` from a state the row has changed first.
struct TurnAhead {
  test::TestGame t;
  Game& g = t.g;
  explicit TurnAhead(const SaveFolder& folder) {
    t.platform.saves = folder.path().string();
    FormLoad(g);
    SetUpScenario(g.s, 0);
    g.s.playerForce = 0;
    g.s.aiLevel = 1;
    RefreshMap(g);
  }
  void TurnOf(int c) {
    g.s.currentCountry = c;
    g.s.phase = phase::NextTurn;
    g.ui.timWAIT = false;
    AutoTick(g);
  }
};

struct StateCase {
  const char* name;
  std::function<void(GameState&)> change;
};

class AutosaveAtTurnStart : public ::testing::TestWithParam<StateCase> {};

// What the file holds is what 記録 in the same ruler prompt writes, byte for byte.
TEST_P(AutosaveAtTurnStart, IsTheSlotThatSavingThenWouldWrite) {
  SaveFolder folder;
  TurnAhead a(folder);
  GetParam().change(a.g.s);
  a.TurnOf(test::kSavedCountry);
  ASSERT_EQ(a.g.s.phase, phase::Command);
  EXPECT_TRUE(a.t.box.shown.empty()) << "an autosave shows no box";
  const std::string autosaved = ReadAll(folder.autosave());
  ClickButton(a.g, fraKUNI, 4);
  ClickButton(a.g, fraFILE, 1);
  ASSERT_EQ(a.t.box.shown, std::vector<std::string>{"現在のゲームデータを記録しました"});
  EXPECT_EQ(autosaved, ReadAll(folder.slot(1)));
  EXPECT_EQ(test::Mode(folder.autosave()), test::fs::perms::owner_read | test::fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(
    States, AutosaveAtTurnStart,
    ::testing::Values(StateCase{"AsTheScenarioBegins", [](GameState&) {}},
                      // The turn counts the truce down before the prompt; the save holds what is left.
                      StateCase{"ATruceCountedDown", [](GameState& s) { s.country(test::kSavedCountry).truceMonths = 2; }},
                      StateCase{"GoldAboveTheCap", [](GameState& s) { s.country(11).gold = 150000; }},
                      StateCase{"ExperienceAndTheYearsEnd",
                                [](GameState& s) {
                                  s.hero(9).experience = 321;
                                  s.hero(18).experience = -4;
                                  s.month = 11;
                                }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Autosave, FollowsThePlayersTurnsAndLeavesTheSlotsAlone) {
  SaveFolder folder;
  WriteAll(folder.slot(0), "slot one\r\n");
  WriteAll(folder.slot(2), "slot three\r\n");
  TurnAhead a(folder);
  a.TurnOf(3);  // force 3's: the computer's turn writes nothing
  EXPECT_FALSE(test::fs::exists(folder.autosave()));
  a.TurnOf(4);
  const std::string turnOf4 = WriteSave(a.g.s);
  EXPECT_EQ(ReadAll(folder.autosave()), turnOf4);
  a.g.s.country(4).gold = 4321;  // spent in the turn: the autosave keeps the turn's start
  a.TurnOf(5);
  EXPECT_EQ(ReadAll(folder.autosave()), WriteSave(a.g.s));
  EXPECT_EQ(ReadAll(folder.path() / "Autosave2.Dat"), turnOf4) << "the turn before, one place back";
  EXPECT_EQ(ReadAll(folder.slot(0)), "slot one\r\n");
  EXPECT_EQ(ReadAll(folder.slot(2)), "slot three\r\n");
  EXPECT_EQ(test::Listing(folder.path()),
            "Autosave.Dat Autosave.history Autosave2.Dat Autosave2.history SaveData1.Dat SaveData3.Dat")
      << "each history beside its save, no temporary file left";
}

// A failure is told once, on the strip and in the chronicle, never in a box; the turn
// goes on. Once an autosave is written again, the next failure is told again.
TEST(Autosave, AFailureIsToldOnceAndTheTurnGoesOn) {
  const auto lastLine = [](const std::string& advice) { return advice.substr(advice.rfind('\n') + 1); };
  SaveFolder folder;
  TurnAhead a(folder);
  a.t.platform.saves = "/dev/null/saves";
  a.TurnOf(4);
  EXPECT_EQ(a.g.s.phase, phase::Command);
  EXPECT_TRUE(a.g.ui.frame(fraKUNI).visible);
  EXPECT_TRUE(a.t.box.shown.empty());
  EXPECT_TRUE(a.t.box.asked.empty());
  EXPECT_EQ(lastLine(a.g.ui.aids.advice), "自動記録できませんでした");
  ASSERT_FALSE(a.g.chronicle.entries().empty());
  EXPECT_EQ(a.g.chronicle.entries().back().text, "自動記録できませんでした");
  const auto told = [&] {
    int n = 0;
    for (const ChronicleEntry& e : a.g.chronicle.entries()) n += e.text == "自動記録できませんでした" ? 1 : 0;
    return n;
  };

  KeyHandler(a.g, kKeyEscape);  // the player acts: the word has been read
  EXPECT_NE(lastLine(a.g.ui.aids.advice), "自動記録できませんでした");
  a.g.s.month = 4;  // another month, where the chronicle would take the same text again
  a.TurnOf(5);
  EXPECT_NE(lastLine(a.g.ui.aids.advice), "自動記録できませんでした") << "told once";
  EXPECT_EQ(told(), 1);

  a.t.platform.saves = folder.path().string();
  a.TurnOf(6);
  EXPECT_TRUE(test::fs::exists(folder.autosave()));
  a.t.platform.saves = "/dev/null/saves";
  a.TurnOf(4);
  EXPECT_EQ(lastLine(a.g.ui.aids.advice), "自動記録できませんでした") << "a new failure after a success";
}

// At a title opened by the load event.
struct TitleWith {
  test::TestGame t;
  Game& g = t.g;
  explicit TitleWith(const SaveFolder& folder) {
    t.platform.saves = folder.path().string();
    LoadEvent(g);
  }
  const Button& continueButton() const { return g.ui.frame(fraMODE).buttons[kContinueButton]; }
};

std::string ScenarioSave() {
  GameState s;
  SetUpScenario(s, 0);
  s.playerForce = 1;
  s.currentCountry = 7;
  return WriteSave(s);
}

struct FileCase {
  const char* name;
  std::function<void(const SaveFolder&)> put;
  bool offered;
};

class ContinueAtTheTitle : public ::testing::TestWithParam<FileCase> {};

TEST_P(ContinueAtTheTitle, IsOfferedOnlyForAnAutosaveThatLoads) {
  const FileCase& c = GetParam();
  SaveFolder folder;
  c.put(folder);
  TitleWith title(folder);
  EXPECT_EQ(title.continueButton().visible, c.offered);
  if (c.offered) {
    EXPECT_EQ(title.continueButton().hint, SlotTooltip(ReadSlotSummary(folder.autosave().string())));
    EXPECT_EQ(title.continueButton().hint.rfind("1560年4月\nロクセイの勢力　7か国\n記録　", 0), 0u)
        << title.continueButton().hint;
  }
  // The rest of the title is as it always was.
  EXPECT_EQ(title.g.ui.lblMES.text, "モードを選択してください");
  EXPECT_EQ(title.g.ui.frame(fraMODE).buttons[0].caption, "はじめから");
  EXPECT_EQ(title.g.ui.frame(fraMODE).buttons[1].caption, "データロード");
  EXPECT_EQ(title.continueButton().caption, "続きから");

  // Key 3 presses it where it is shown, and does nothing where it is not.
  KeyHandler(title.g, kKeyDigit1 + 2);
  EXPECT_TRUE(title.t.box.shown.empty());
  EXPECT_EQ(title.g.s.phase, c.offered ? phase::NextTurn : phase::Title);
  EXPECT_EQ(title.g.ui.frame(fraMODE).visible, !c.offered);
  if (c.offered) {
    EXPECT_EQ(WriteSave(title.g.s), ScenarioSave());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ContinueAtTheTitle,
    ::testing::Values(
        FileCase{"NoFile", [](const SaveFolder&) {}, false},
        FileCase{"AValidAutosave", [](const SaveFolder& f) { WriteAll(f.autosave(), ScenarioSave()); }, true},
        FileCase{"CutShort",
                 [](const SaveFolder& f) {
                   const std::string all = ScenarioSave();
                   WriteAll(f.autosave(), all.substr(0, all.size() / 2));
                 },
                 false},
        FileCase{"Empty", [](const SaveFolder& f) { WriteAll(f.autosave(), ""); }, false},
        FileCase{"AnOwnerNoForceHas",
                 [](const SaveFolder& f) {
                   std::string bad = ScenarioSave();
                   bad.replace(bad.find("\r\n") + 2, 2, " 7");
                   WriteAll(f.autosave(), bad);
                 },
                 false},
        FileCase{"AFolderInItsPlace", [](const SaveFolder& f) { test::fs::create_directory(f.autosave()); }, false},
        FileCase{"OnlySlots", [](const SaveFolder& f) { WriteAll(f.slot(0), ScenarioSave()); }, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Continue and loading a slot holding the same text lead to the same game, shown the same.
TEST(Continue, ResumesTheGameAsLoadingASlotDoes) {
  SaveFolder folder;
  const std::string saved = [] {
    GameState s;
    SetUpScenario(s, 2);
    s.playerForce = s.country(10).owner;
    s.currentCountry = 10;
    s.country(10).truceMonths = 2;
    s.hero(3).experience = 77;
    return WriteSave(s);
  }();
  WriteAll(folder.slot(0), saved);
  WriteAll(folder.autosave(), saved);
  TitleWith bySlot(folder), byContinue(folder);
  ClickButton(bySlot.g, fraMODE, 1);
  ClickButton(bySlot.g, fraFILE, 0);
  ClickButton(byContinue.g, fraMODE, kContinueButton);
  EXPECT_EQ(WriteSave(byContinue.g.s), saved);
  EXPECT_EQ(test::Seen(byContinue.t), test::Seen(bySlot.t));
  EXPECT_EQ(byContinue.g.ui.picMAIN.pixels, bySlot.g.ui.picMAIN.pixels);
  EXPECT_EQ(byContinue.g.wait.seconds, bySlot.g.wait.seconds);
  EXPECT_EQ(byContinue.t.music.log, bySlot.t.music.log);
  // Both start the saved country's turn from its beginning once the pause is over.
  for (TitleWith* run : {&bySlot, &byContinue}) {
    test::RunOutWait(run->t);
    AutoTick(run->g);
    EXPECT_EQ(run->g.s.phase, phase::Command);
  }
  EXPECT_EQ(test::Seen(byContinue.t), test::Seen(bySlot.t));
  EXPECT_EQ(byContinue.g.s.country(10).truceMonths, 1);
}

// The history of the war goes with the autosave as with a slot.
TEST(Continue, BringsBackTheHistoryKeptBesideTheAutosave) {
  SaveFolder folder;
  TurnAhead a(folder);
  for (int month : {1, 2}) {
    GameState earlier = a.g.s;
    earlier.month = month;
    earlier.country(0).soldiers = 100 * month;
    a.g.history.note(earlier);
  }
  a.TurnOf(4);
  ASSERT_EQ(a.g.history.months().size(), 3u);
  TitleWith title(folder);
  ClickButton(title.g, fraMODE, kContinueButton);
  EXPECT_EQ(title.g.history.months(), a.g.history.months());
}

// A file spoilt between the title and the click is refused as a damaged slot is, and the
// button goes.
TEST(Continue, AnAutosaveSpoiltMeanwhileIsRefusedAndTheButtonGoes) {
  SaveFolder folder;
  WriteAll(folder.autosave(), ScenarioSave());
  TitleWith title(folder);
  ASSERT_TRUE(title.continueButton().visible);
  WriteAll(folder.autosave(), "spoilt");
  const GameState before = title.g.s;
  ClickButton(title.g, fraMODE, kContinueButton);
  EXPECT_EQ(title.t.box.shown, std::vector<std::string>{"ファイルが見つかりません"});
  test::ExpectSameSavedPart(title.g.s, before);
  EXPECT_EQ(title.g.s.phase, phase::Title);
  EXPECT_TRUE(title.g.ui.frame(fraMODE).visible);
  EXPECT_FALSE(title.continueButton().visible);
  EXPECT_FALSE(title.g.ui.timWAIT);
}

// The title comes back by the load menu's キャンセル and by Ctrl+N; each looks again.
TEST(Continue, IsLookedForWheneverTheTitleComesBack) {
  SaveFolder folder;
  TitleWith title(folder);
  ASSERT_FALSE(title.continueButton().visible);
  WriteAll(folder.autosave(), ScenarioSave());
  ClickButton(title.g, fraMODE, 1);
  ClickButton(title.g, fraFILE, 3);
  EXPECT_TRUE(title.continueButton().visible);
  test::fs::remove(folder.autosave());
  title.t.box.answer = true;
  AskNewGame(title.g);
  EXPECT_FALSE(title.continueButton().visible);
}

}  // namespace
}  // namespace zolga
