// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window: the autosave written where 記録 could save, a question where the
// game is in the middle of something that cannot be saved, nothing outside a game.
#include "router/OpenClose.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/Ending.h"
#include "router/PhaseMachine.h"
#include "rules/commands/UserTurnFixture.h"
#include "rules/save/SaveFolder.h"
#include "save/SaveFormat.h"
#include "support/Drive.h"
#include "support/Seen.h"
#include "support/Ticks.h"

namespace zolga::test {
namespace {

// Checks what MayClose does when the window is closed at different moments of a game. The Closing
// fixture starts each test in the user's turn with an autosave already on disk; a Moment then
// moves the game on, and one attempt to close is judged by its return value, the questions the
// message box recorded and the bytes of the autosave. The box answers No unless a test sets its
// answer. This text names the date and country of the fixture's turn, so it must change along with
// them.
const std::string kResumeQuestion =
    "今はゲームを記録できません。\n終了すると、次は最後の自動記録\n（1560年4月・5番国の手番のはじめ）から再開します。\n"
    "ゲームを終了しますか？";

// The user's turn of country 5 (kHome), autosaved into a folder of the test's own.
struct Closing : UserTurn {
  SaveFolder folder;
  void SetUp() override {
    // The folder has to be set before the turn starts, because starting the turn writes the
    // autosave checked below.
    t.platform.saves = folder.path().string();
    StartTurnOf(kHome);
    ASSERT_TRUE(fs::exists(folder.autosave()));
  }
  // Goes through the menus to a declared battle, with a Yes before and after the pick of the
  // target. A failed ASSERT leaves only this helper, not the test that called it.
  void Invade() {
    Press(fraKUNI, 1);
    Press(fraGUNZI, 0);
    Yes();
    Pick(kEnemyNeighbour);
    Yes();
    ASSERT_EQ(g.s.phase, phase::BattleDeclared);
  }
};

// Saves closes without a question and rewrites the autosave; Asks puts the question and leaves the
// file alone; Closes does neither.
enum class Outcome { Saves, Asks, Closes };

struct Moment {
  const char* name;
  // Runs after SetUp, so it starts from the ruler prompt of country 5.
  std::function<void(Closing&)> reach;
  Outcome outcome;
};

class WhenClosing : public Closing, public ::testing::WithParamInterface<Moment> {};

TEST_P(WhenClosing, TheGameSavesAsksOrSimplyCloses) {
  GetParam().reach(*this);
  here().gold = 4321;  // changed since the turn began: shows what was written when
  // Read after reach has run, so an autosave written on the way belongs to the baseline and only
  // MayClose can alter the file afterwards.
  const std::string autosaved = ReadAll(folder.autosave());
  const bool closes = MayClose(g);
  switch (GetParam().outcome) {
    case Outcome::Saves:
      EXPECT_TRUE(closes);
      EXPECT_TRUE(t.box.asked.empty());
      EXPECT_EQ(ReadAll(folder.autosave()), WriteSave(g.s)) << "written once more";
      break;
    case Outcome::Asks:
      EXPECT_FALSE(closes) << "the box answers No";
      EXPECT_EQ(t.box.asked, std::vector<std::string>{kResumeQuestion});
      EXPECT_EQ(ReadAll(folder.autosave()), autosaved);
      break;
    case Outcome::Closes:
      EXPECT_TRUE(closes);
      EXPECT_TRUE(t.box.asked.empty());
      // Only this check tells the outcome from Saves, since both close without a question.
      EXPECT_EQ(ReadAll(folder.autosave()), autosaved);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WhenClosing,
    ::testing::Values(
        Moment{"TheRulerPrompt", [](Closing&) {}, Outcome::Saves},
        Moment{"TheDomesticMenu", [](Closing& c) { c.Press(fraKUNI, 0); }, Outcome::Saves},
        Moment{"TheSlotMenu", [](Closing& c) { c.Press(fraKUNI, 4); }, Outcome::Saves},
        Moment{"AQuestionOfACommand",
               [](Closing& c) {
                 // The open menu alone can still be saved; it is the command chosen in it that
                 // leads to a question.
                 c.Press(fraKUNI, 0);
                 c.Press(fraSEIZI, 0);
               },
               Outcome::Asks},
        Moment{"AQuantityDialog",
               [](Closing& c) {
                 c.Press(fraKUNI, 1);
                 c.Press(fraGUNZI, 1);
                 ASSERT_TRUE(c.g.ui.frmHEI.open);
               },
               Outcome::Asks},
        Moment{"TheInformationPick", [](Closing& c) { c.Press(fraKUNI, 2); }, Outcome::Asks},
        Moment{"TheBattleDeclared", [](Closing& c) { c.Invade(); }, Outcome::Asks},
        Moment{"TheAttackersOrders",
               [](Closing& c) {
                 c.Invade();
                 // Presses OK when it is shown, which counts as success through the comma, and
                 // otherwise lets the game step by itself. The loop ends when the phase changes or
                 // a step fails, and the ASSERT tells which it was.
                 while (c.g.s.phase == phase::BattleDeclared && (c.g.ui.okVisible ? (c.Ok(), true) : UnattendedStep(c.t))) {
                 }
                 ASSERT_EQ(c.g.s.phase, phase::AttackerOrder);
               },
               Outcome::Asks},
        Moment{"AComputersTurn",
               [](Closing& c) {
                 c.Press(fraKUNI, 3);
                 ASSERT_EQ(c.g.s.phase, phase::NextTurn);
               },
               Outcome::Asks},
        Moment{"TheTitle", [](Closing& c) { FormLoad(c.g); }, Outcome::Closes},
        Moment{"PickingAForce",
               [](Closing& c) {
                 FormLoad(c.g);
                 ClickButton(c.g, fraMODE, 0);
                 ClickButton(c.g, fraSENA, 0);
               },
               Outcome::Closes},
        Moment{"TheStaffRoll",
               [](Closing& c) {
                 // With every country under one owner, advancing the turn ends the game in
                 // victory.
                 for (Country& k : c.g.s.countries) k.owner = 0;
                 AdvanceTurn(c.g);
                 ASSERT_EQ(c.g.s.phase, phase::Victory);
               },
               Outcome::Closes}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Closing, NoKeepsTheGameAsItWasAndYesCloses) {
  Invade();
  const std::string before = Seen(t);
  const std::string autosaved = ReadAll(folder.autosave());
  EXPECT_FALSE(MayClose(g));
  // Asking must not disturb the game: after a No, all that Seen reports is as before.
  EXPECT_EQ(Seen(t), before);
  t.box.answer = true;
  EXPECT_TRUE(MayClose(g));
  // The earlier No is not remembered as an answer; the second attempt asks again.
  EXPECT_EQ(t.box.asked.size(), 2u);
  EXPECT_EQ(ReadAll(folder.autosave()), autosaved) << "the battle is not saved";
}

TEST_F(Closing, AGameNotYetAutosavedSaysSo) {
  // The autosave from SetUp belongs to another game. The new one has not reached a user's turn, so
  // the question must not offer that older save as the place to resume.
  FormLoad(g);
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 0);
  ClickCountry(g, 0);
  ClickButton(g, fraKAHI, 0);
  ClickButton(g, fraLV, 1);
  ASSERT_EQ(g.s.phase, phase::NextTurn);
  EXPECT_FALSE(MayClose(g));
  EXPECT_EQ(t.box.asked, std::vector<std::string>{"今はゲームを記録できません。\nこのゲームはまだ自動記録されていません。\n"
                                                  "ゲームを終了しますか？"});
}

TEST_F(Closing, AnAutosaveThatFailsAsksBeforeClosing) {
  // /dev/null is not a directory, so no folder can be made below it and the write fails for any
  // user. The ruler prompt would otherwise save without asking.
  t.platform.saves = "/dev/null/saves";
  EXPECT_FALSE(MayClose(g));
  EXPECT_EQ(t.box.asked, std::vector<std::string>{"ゲームを自動記録できませんでした。\nゲームを終了しますか？"});
  t.box.answer = true;
  EXPECT_TRUE(MayClose(g));
}

// The game goes on while the question is up; a turn it comes to meanwhile is saved.
TEST_F(Closing, ATurnReachedWhileAskingIsSavedOnYes) {
  // A box that lets the game play on before it records the question and answers.
  struct PlayingOn : FakeMessageBox {
    std::function<void()> meanwhile;
    bool ask(const std::string& text) override {
      meanwhile();
      return FakeMessageBox::ask(text);
    }
  } box;
  box.answer = true;
  g.io.messageBox = &box;
  Press(fraKUNI, 3);  // 時機を待つ: country 6 is the player's too
  box.meanwhile = [&] {
    while (g.s.phase != phase::Command && UnattendedStep(t)) {
    }
    // Changed after the turn has begun, so the autosave made at its start cannot match. The final
    // comparison holds only if the game is saved again after the Yes.
    here().gold = 99;
  };
  EXPECT_TRUE(MayClose(g));
  ASSERT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(g.s.currentCountry, kHome + 1);
  EXPECT_EQ(ReadAll(folder.autosave()), WriteSave(g.s));
}

}  // namespace
}  // namespace zolga
