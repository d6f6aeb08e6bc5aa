// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "commands/Military.h"
#include "model/NumberText.h"
#include "router/Input.h"
#include "rules/commands/UserTurnFixture.h"

namespace zolga {
namespace {

using test::kEnemyFar;
using test::kEnemyNeighbour;
using test::kHome;
using test::kOwnNeighbour;
using test::UserTurn;

const std::string CRLF = kCRLF;

// Shortcuts for the three military commands, built on the button and dialog helpers of UserTurn.
// They expect the turn to stand at the Command phase, which SetUp and StartTurnOf arrange.
struct Military : UserTurn {
  void Train() {
    Press(fraKUNI, 1);
    Press(fraGUNZI, 2);
    Yes();
  }
  // Stops at the yes/no question: nothing is paid and no one joins until the test calls Yes, and
  // No backs out.
  void Hire(int soldiers) {
    Press(fraKUNI, 1);
    Press(fraGUNZI, 1);
    SetSliderValue(g, DialogId::HEI, 0, soldiers);
    DialogOk(g, DialogId::HEI);
  }
  // The Yes here triggers the food test, so the phase afterwards is InvadePick when the food
  // suffices and InvadeFood when it doesn't.
  void AskTarget() {
    Press(fraKUNI, 1);
    Press(fraGUNZI, 0);
    Yes();
  }
};

TEST_F(Military, TrainingGainFromCombatAndExperience) {
  struct Case {
    int training, experience, expected;
  };
  // ザンバル has combat 100.
  const Case cases[] = {{50, 0, 61}, {97, 0, 100}, {100, 0, 100}, {20, 15, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.training);
    // Replaces the whole game state, so it must come before the case's values are set; it also
    // keeps one case's experience and ended turn out of the next.
    StartTurnOf(kHome);
    here().training = c.training;
    kingHere().experience = static_cast<std::int16_t>(c.experience);
    const int gold = here().gold;
    Train();
    EXPECT_EQ(message(), "訓練度が" + Num(c.training) + "％から" + Num(c.expected) + "％にあがりました");
    EXPECT_EQ(here().training, c.expected);
    EXPECT_EQ(kingHere().experience, c.experience + 1);  // even when nothing could rise
    EXPECT_EQ(here().gold, gold);
    EXPECT_EQ(g.s.phase, phase::ResultShown);
    Ok();
    EXPECT_EQ(g.s.phase, phase::NextTurn);
  }
}

// Country 0 is led by hero 0, whose experience must stay at 0 although training raises it for a
// named king.
TEST_F(Military, TrainingUnderTheNamelessGeneralGivesNoExperience) {
  StartTurnOf(0);
  Train();
  EXPECT_EQ(here().training, 34);  // combat 30: gain 4
  EXPECT_EQ(g.s.hero(0).experience, 0);
}

// Recruits cost 10 gold each and arrive with training 30. The blend is weighted by head count:
// (100 x 10 + 100 x 30) / 200 = 20.
TEST_F(Military, HireAsksThenPaysAndBlendsTraining) {
  here().soldiers = 100;
  here().training = 10;
  here().gold = 5000;
  Hire(100);
  EXPECT_EQ(g.s.phase, phase::HireConfirm);
  EXPECT_EQ(message(), "兵士 100人を　金 1000で雇ってもよろしいでしょうか？");
  Yes();
  EXPECT_EQ(here().gold, 4000);
  EXPECT_EQ(here().soldiers, 200);
  EXPECT_EQ(here().training, 20);
  EXPECT_EQ(message(), "兵士 100人を新たに雇い合計 200人になり、訓練度は 20％に上がりました");
  EXPECT_EQ(kingHere().experience, 0);
  EXPECT_EQ(g.s.phase, phase::ResultShown);
}

TEST_F(Military, HireBlendsTheTrainingAndCutsTheArmyToTheCap) {
  struct Case {
    int soldiers, training, hire, expectSoldiers, expectTraining;
    const char* said;  // how the message tells the training's change
  };
  const std::string fell = "人になりましたが、訓練度は", rose = "人になり、訓練度は", kept = "人になり、訓練度は";
  // The blend is rounded down and uses the army's size before the cut to 9999. For 12000 at 70
  // plus 10 recruits: (840000 + 300) / 12010 = 69.97, hence 69.
  const Case cases[] = {
      {0, 90, 10, 10, 30, "fell"},         // no soldiers: the recruits' training
      {9995, 50, 10, 9999, 49, "fell"},    // mixed over all 10 recruits: 49.98..., cut to 9999 soldiers
      {12000, 70, 0, 9999, 70, "kept"},    // above the cap: cut to it even when nobody is hired
      {12000, 70, 10, 9999, 69, "fell"},   // paid for and lost, and the army comes down to the cap
      {9999, 70, 0, 9999, 70, "kept"},     // at the cap hiring nobody changes nothing
      {9989, 70, 10, 9999, 69, "fell"},    // every recruit fits
      {300, 10, 100, 400, 15, "rose"},     // below the recruits' 30: 7.5 + 7.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soldiers);
    StartTurnOf(kHome);
    here().soldiers = c.soldiers;
    here().training = c.training;
    here().gold = 3000;
    Hire(c.hire);
    Yes();
    EXPECT_EQ(here().soldiers, c.expectSoldiers);
    EXPECT_EQ(here().training, c.expectTraining);
    EXPECT_EQ(here().gold, 3000 - 10 * c.hire);
    // Wrapping the literal in std::string makes this compare the text; two plain char pointers
    // would compare addresses.
    const std::string said = c.said == std::string("fell")   ? fell + Num(c.expectTraining) + "％に下がりました"
                             : c.said == std::string("rose") ? rose + Num(c.expectTraining) + "％に上がりました"
                                                             : kept + Num(c.expectTraining) + "％のままです";
    EXPECT_EQ(message(), "兵士" + Num(c.hire) + "人を新たに雇い合計" + Num(c.expectSoldiers) + said);
  }
}

TEST_F(Military, BackOutsReturnToTheMenuUnchanged) {
  Press(fraKUNI, 1);
  Press(fraGUNZI, 2);
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraGUNZI));
  Hire(5);
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(here().gold, 3000);
  EXPECT_EQ(here().soldiers, 3200);
  // The military menu is open again after the No, so this presses its button directly.
  Press(fraGUNZI, 0);
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(here().training, 80);
}

// Invading takes 2 food per soldier: 3200 soldiers need 6400, so 6399 is one short.
TEST_F(Military, ShortOfFoodChangesNothingAndOkLeadsBackToTheMenu) {
  here().food = 6399;
  AskTarget();
  EXPECT_EQ(message(), "食糧が足りませぬぞ");
  EXPECT_EQ(g.s.phase, phase::InvadeFood);
  EXPECT_TRUE(g.ui.okVisible);
  Ok();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraGUNZI));
  EXPECT_EQ(here().food, 6399);
}

TEST_F(Military, TargetRefusalsAskAgainThroughTheFoodTest) {
  struct Case {
    int target;
    int truce;
    const char* refusal;
  };
  const Case cases[] = {
      {kHome, 0, "そこは我が領国ですぞ"},
      {kOwnNeighbour, 0, "そこは我が領国ですぞ"},
      {kEnemyFar, 0, "そこへの侵攻は不可能ですぞ"},
      {kEnemyNeighbour, 1, "そこはつい先日戦があったばかりで危険な状態のため、戦は仕掛けられませぬ"},
  };
  here().food = 6400;  // exactly enough
  AskTarget();
  ASSERT_EQ(g.s.phase, phase::InvadePick);
  EXPECT_TRUE(NoMenuShown());
  EXPECT_EQ(message(), "どこへの侵攻ですか？" + CRLF + "地図の中から該当する国を左クリックしてください" + CRLF +
                           "（キャンセルは地図を右クリック）");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Set before the pick because the click itself is what gets refused.
    country(c.target).truceMonths = c.truce;
    Pick(c.target);
    EXPECT_EQ(message(), c.refusal);
    EXPECT_EQ(g.s.phase, phase::InvadePick);
    EXPECT_TRUE(g.ui.okVisible);
    Ok();
    EXPECT_EQ(g.s.phase, phase::InvadePick);
    // Nine bytes are the first three kana in UTF-8, enough to recognise the target question.
    EXPECT_EQ(message().substr(0, 9), "どこへ");
    // The food is exactly enough, so if asking again charged for it, the next round would end in
    // InvadeFood.
    EXPECT_EQ(here().food, 6400);
    // The last case leaves a truce on kEnemyNeighbour; without this reset the accepted pick after
    // the loop would be refused too.
    country(c.target).truceMonths = 0;
  }
  Pick(kEnemyNeighbour);
  EXPECT_EQ(g.s.phase, phase::InvadeConfirm);
  EXPECT_EQ(message(), "ザンバル「では侵攻しますぞ！？」");
  EXPECT_EQ(g.s.targetCountry, kEnemyNeighbour);
}

// Covers the two late ways out, at the map and at the last question. Food and truce change only
// once that question is answered with Yes.
TEST_F(Military, RightClickOrNoLeavesFoodAndTruce) {
  AskTarget();
  RightClick();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraGUNZI));
  Press(fraGUNZI, 0);
  Yes();
  Pick(kEnemyNeighbour);
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(here().food, 25000);
  EXPECT_EQ(country(kEnemyNeighbour).truceMonths, 0);
}

TEST_F(Military, FinalYesTakesTheFoodAndOpensTheBattle) {
  here().food = 6400;
  AskTarget();
  Pick(kEnemyNeighbour);
  Yes();
  EXPECT_EQ(here().food, 0);
  EXPECT_EQ(g.s.phase, phase::BattleDeclared);
  // The truce starts when the battle opens, not when it is decided.
  EXPECT_EQ(country(kEnemyNeighbour).truceMonths, 3);
}

// The need scales with the soldiers, so zero soldiers need zero food, and an empty store passes
// because having exactly enough counts.
TEST_F(Military, ACountryWithoutSoldiersNeedsNoFood) {
  here().soldiers = 0;
  here().food = 0;
  AskTarget();
  EXPECT_EQ(g.s.phase, phase::InvadePick);
}

}  // namespace
}  // namespace zolga
