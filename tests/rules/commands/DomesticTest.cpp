// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "commands/Domestic.h"
#include "model/NumberText.h"
#include "router/Input.h"
#include "rules/commands/UserTurnFixture.h"

namespace zolga {
namespace {

using test::kEnemyNeighbour;
using test::kHome;
using test::kOwnFar;
using test::kOwnNeighbour;
using test::UserTurn;

// A std::string, so that string literals on either side can be joined to it with +.
const std::string CRLF = kCRLF;

// The helpers go through the same menus as a player, from fraKUNI into fraSEIZI, and stop at the
// yes or no question. The test gives that last answer itself, so it can set up figures before and
// check refusals after.
struct Domestic : UserTurn {
  void Develop() {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 0);
  }
  void Inspect() {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 1);
  }
  // Through the pick, the exchange answer and the dialog to the transport question.
  void AskTransport(bool swap, int goldSteps, int foodSteps, int soldiers) {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 2);
    Pick(kOwnNeighbour);
    // A failed ASSERT leaves just this helper, not the calling test, so the first failure reported
    // is the one to look at; later ones may follow from it.
    ASSERT_EQ(g.s.phase, phase::SwapKings);
    swap ? Yes() : No();
    ASSERT_EQ(g.s.phase, phase::TransportDialog);
    // Gold and food sliders count in tens, soldiers one by one: 300, 5 and 7 ask for 3000 gold, 50
    // food and 7 soldiers.
    SetSliderValue(g, DialogId::INPUT, 0, goldSteps);
    SetSliderValue(g, DialogId::INPUT, 1, foodSteps);
    SetSliderValue(g, DialogId::INPUT, 2, soldiers);
    DialogOk(g, DialogId::INPUT);
    ASSERT_EQ(g.s.phase, phase::TransportConfirm);
  }
  void Sell(int steps) {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 3);
    // One step sells 10 food for 1 gold, so 12 steps turn 120 food into 12 gold.
    SetSliderValue(g, DialogId::KOME, 0, steps);
    DialogOk(g, DialogId::KOME);
  }
};

TEST_F(Domestic, LandDevelopmentPaysRaisesAndEndsTheTurnOnOk) {
  // ザンバル: politics 67, experience 5 -> gain 8.
  kingHere().experience = 5;
  // The cost is twice the figure before the rise, 2 x 40 = 80. The gain fits (67 + 5) / 10 rounded
  // down, plus 1, which is 8.
  here().development = 40;
  here().gold = 80;  // exactly the cost
  Develop();
  Yes();
  EXPECT_EQ(message(), "土地開発度が 40％から 48％にあがりました");
  EXPECT_EQ(here().development, 48);
  EXPECT_EQ(here().gold, 0);
  EXPECT_EQ(kingHere().experience, 6);
  EXPECT_EQ(g.s.phase, phase::ResultShown);
  EXPECT_TRUE(g.ui.okVisible);
  EXPECT_TRUE(NoMenuShown());
  Ok();
  // The result stays on screen until OK; that press, not the Yes, passes the turn to the next
  // country.
  EXPECT_EQ(g.s.phase, phase::NextTurn);
  EXPECT_EQ(g.s.currentCountry, kHome + 1);
}

TEST_F(Domestic, CityInspectionUsesLeadership) {
  // leadership 81, experience 0 -> gain 9, cost 10 x 50.
  here().publicOrder = 50;
  here().gold = 600;
  Inspect();
  Yes();
  EXPECT_EQ(message(), "治安度が 50％から 59％にあがりました");
  // Politics, 67, would have given 7 and a figure of 57, so 59 shows that leadership is what
  // counts.
  EXPECT_EQ(here().publicOrder, 59);
  EXPECT_EQ(here().gold, 100);
  EXPECT_EQ(kingHere().experience, 1);
  EXPECT_EQ(g.s.phase, phase::ResultShown);
}

TEST_F(Domestic, GainIsCutAtOneHundred) {
  // politics 67 + experience 33 = 100 -> gain 11, cut to 5.
  kingHere().experience = 33;
  // Uncut, the figure would be 95 + 11 = 106.
  here().development = 95;
  Develop();
  Yes();
  EXPECT_EQ(message(), "土地開発度が 95％から 100％にあがりました");
  EXPECT_EQ(here().development, 100);
}

TEST_F(Domestic, ZeroFigureCostsNothing) {
  // The cost is a multiple of the figure, so at 0 even an empty treasury can pay. The gain does
  // not depend on the figure: 67 / 10 rounded down, plus 1, is 7.
  here().development = 0;
  here().gold = 0;
  Develop();
  Yes();
  EXPECT_EQ(message(), "土地開発度が 0％から 7％にあがりました");
  EXPECT_EQ(here().gold, 0);
}

TEST_F(Domestic, TheNamelessGeneralGainsNoExperienceAndOthersStopAtTheLimit) {
  StartTurnOf(kOwnFar);  // country 1, king 0
  ASSERT_EQ(here().king, 0);
  Develop();
  Yes();
  EXPECT_EQ(g.s.hero(0).experience, 0);
  // The command itself went through, so the missing experience is due to the king and not to a
  // refusal.
  EXPECT_EQ(g.s.phase, phase::ResultShown);

  StartTurnOf(kHome);
  // Starting on the limit, one more success must leave the value where it is.
  kingHere().experience = kExperienceLimit;
  Inspect();
  Yes();
  EXPECT_EQ(kingHere().experience, kExperienceLimit);
}

TEST_F(Domestic, ShortOfGoldChangesNothingAndOkLeadsBackToTheMenu) {
  struct Case {
    int command;
    int figure;
    int gold;
  };
  // Both rows are one gold short: development costs 2 x 50 = 100 and inspection 10 x 50 = 500.
  const Case cases[] = {{0, 50, 99}, {1, 50, 499}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    StartTurnOf(kHome);
    // Both figures are set in either row, so the checks below also catch a change to the one that
    // the command does not concern.
    here().development = c.figure;
    here().publicOrder = c.figure;
    here().gold = c.gold;
    c.command == 0 ? Develop() : Inspect();
    Yes();
    EXPECT_EQ(message(), "金が足りませぬぞ");
    EXPECT_TRUE(g.ui.okVisible);
    // The phase is still that of the question while the refusal shows; the key press below is what
    // leads back to the menu.
    EXPECT_EQ(g.s.phase, phase::Develop);
    EXPECT_EQ(here().gold, c.gold);
    EXPECT_EQ(here().development, c.figure);
    EXPECT_EQ(here().publicOrder, c.figure);
    EXPECT_EQ(kingHere().experience, 0);
    KeyHandler(g, kKeyEnter);
    EXPECT_EQ(g.s.phase, phase::Command);
    EXPECT_TRUE(Shown(fraSEIZI));
  }
}

TEST_F(Domestic, TransportDestinationRefusalsAskAgainOnOk) {
  struct Case {
    int target;
    const char* refusal;
  };
  // The enemy's country is refused for its owner. The user's own distant country and the home
  // country itself share the other refusal, since neither can be reached by a transport.
  const Case cases[] = {{kEnemyNeighbour, "そこは我が領国では有りませぬぞ"},
                        {kOwnFar, "そこへの移動は不可能ですぞ"},
                        {kHome, "そこへの移動は不可能ですぞ"}};
  Press(fraKUNI, 0);
  Press(fraSEIZI, 2);
  // The turn is not restarted between rows, so each refusal must leave the pick usable for the
  // next one, and finally for the valid target after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Pick(c.target);
    EXPECT_EQ(message(), c.refusal);
    EXPECT_TRUE(g.ui.okVisible);
    EXPECT_EQ(g.s.phase, phase::TransportPick);
    Ok();
    EXPECT_EQ(g.s.phase, phase::TransportPick);
    // Nine bytes are the three kana of the prompt, at three bytes each in UTF-8.
    EXPECT_EQ(message().substr(0, 9), "どこへ");
    EXPECT_TRUE(NoMenuShown());
  }
  Pick(kOwnNeighbour);
  EXPECT_EQ(g.s.phase, phase::SwapKings);
  EXPECT_EQ(message(), " 5番国の国王ザンバルと 3番国の国王ベルネクを交換配置しますか？");
}

TEST_F(Domestic, TransportWithExchangeMovesKingsAndGoods) {
  Country& to = country(kOwnNeighbour);
  // 98000 + 3000 would be 101000, so the target ends at the cap of 99999, while the sender still
  // pays the full 3000 and keeps 5 of its 3005.
  to.gold = 98000;
  to.food = 100;
  to.soldiers = 0;
  to.training = 10;
  here().gold = 3005;
  AskTransport(true, 300, 5, 7);
  EXPECT_EQ(message(), "ザンバルとベルネクの配置交換" + CRLF + "ならびに金　 3000　食糧 50" + CRLF +
                           "兵士 7人の輸送を行いますか？");
  Yes();
  EXPECT_EQ(here().king, 7);
  EXPECT_EQ(to.king, 1);
  EXPECT_EQ(here().gold, 5);
  EXPECT_EQ(to.gold, 99999);
  EXPECT_EQ(here().food, 25000 - 50);
  EXPECT_EQ(to.food, 150);
  EXPECT_EQ(here().soldiers, 3200 - 7);
  EXPECT_EQ(to.soldiers, 7);
  EXPECT_EQ(to.training, 80);  // an empty country takes the sender's training
  EXPECT_EQ(here().training, 80);
  EXPECT_EQ(message(), "無事、命令どおりの輸送ができました");
  EXPECT_EQ(g.s.phase, phase::ResultShown);
  // Unlike development and inspection, a transport earns the king no experience.
  EXPECT_EQ(g.s.hero(1).experience, 0);
}

TEST_F(Domestic, BackingOutOfATransportKeepsTheKings) {
  AskTransport(true, 1, 1, 1);
  // The exchange was agreed to earlier, but the kings change places no sooner than the last Yes,
  // so a No here has nothing to undo.
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraSEIZI));
  EXPECT_EQ(here().king, 1);
  EXPECT_EQ(here().gold, 3000);

  Press(fraSEIZI, 2);
  Pick(kOwnNeighbour);
  // This Yes answers the exchange question; the cancelled dialog after it must drop that answer
  // too.
  Yes();
  DialogCancel(g, DialogId::INPUT);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_FALSE(g.ui.frmINPUT.open);
  EXPECT_EQ(here().king, 1);
}

TEST_F(Domestic, NothingTransportedWithoutExchangeStillEndsTheTurn) {
  AskTransport(false, 0, 0, 0);
  // Without an exchange the question has no line about the kings.
  EXPECT_EQ(message(), "金　 0　食糧 0" + CRLF + "兵士 0人の輸送を行いますか？");
  const int training = country(kOwnNeighbour).training;
  Yes();
  EXPECT_EQ(country(kOwnNeighbour).training, training);
  EXPECT_EQ(here().king, 1);
  EXPECT_EQ(g.s.phase, phase::ResultShown);
}

// Arriving soldiers mix their training with the target's in double precision.
TEST_F(Domestic, ArrivingSoldiersBlendTheTraining) {
  struct Case {
    int targetSoldiers, targetTraining, moved, senderTraining, expected;
  };
  // The second row is the delicate one. The exact mean of 50 and 50 is 50, but the double result
  // falls just below it and is cut to 49; whole-number arithmetic, (1 x 50 + 2 x 50) / 3, would
  // give 50 and fail. In the last row nobody moves, so the sender's 0 must not pull the 100 down.
  const Case cases[] = {{1, 30, 2, 30, 30}, {1, 50, 2, 50, 49}, {100, 10, 100, 90, 50}, {5, 100, 0, 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    StartTurnOf(kHome);
    here().training = c.senderTraining;
    country(kOwnNeighbour).soldiers = c.targetSoldiers;
    country(kOwnNeighbour).training = c.targetTraining;
    AskTransport(false, 0, 0, c.moved);
    Yes();
    EXPECT_EQ(country(kOwnNeighbour).training, c.expected);
    EXPECT_EQ(country(kOwnNeighbour).soldiers, c.targetSoldiers + c.moved);
  }
}

// The receiving country's gold, food and soldiers are cut to the caps after every
// transport, also where it held more before (a country a computer force handed over
// whole) and when nothing of that kind moved; the sender's figures are never capped.
TEST_F(Domestic, TransportCutsTheTargetsFiguresToTheCaps) {
  struct Figures {
    int gold, food, soldiers;
    // Lets one EXPECT_EQ compare all three figures at once.
    bool operator==(const Figures&) const = default;
  };
  struct Case {
    const char* name;
    Figures sender, target;
    int goldSteps, foodSteps, soldiers;  // as set on the dialog's sliders
    Figures senderAfter, targetAfter;
  };
  // In the first row 99995 + 10, 99990 + 20 and 9995 + 10 all pass their caps. The sender loses
  // the whole amount sent, so whatever is cut off at the target is gone. The last row lands on the
  // caps exactly, 99899 + 100 and 9989 + 10, and loses nothing.
  const Case cases[] = {
      {"a rise stops at the caps", {3000, 25000, 3200}, {99995, 99990, 9995}, 1, 2, 10,
       {2990, 24980, 3190}, {99999, 99999, 9999}},
      {"above the caps, a little arrives", {3000, 25000, 3200}, {150000, 120000, 12000}, 1, 1, 1,
       {2990, 24990, 3199}, {99999, 99999, 9999}},
      {"above the caps, nothing arrives", {3000, 25000, 3200}, {150000, 120000, 12000}, 0, 0, 0,
       {3000, 25000, 3200}, {99999, 99999, 9999}},
      {"only gold arrives", {3000, 25000, 3200}, {150000, 120000, 12000}, 10, 0, 0,
       {2900, 25000, 3200}, {99999, 99999, 9999}},
      {"the sender above the caps keeps the rest", {150000, 120000, 12000}, {100, 100, 100}, 10, 10, 10,
       {149900, 119900, 11990}, {200, 200, 110}},
      {"a rise that reaches the caps exactly", {3000, 25000, 3200}, {99899, 99899, 9989}, 10, 10, 10,
       {2900, 24900, 3190}, {99999, 99999, 9999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartTurnOf(kHome);
    // Taken after StartTurnOf, because here() follows the country whose turn it is.
    Country& from = here();
    Country& to = country(kOwnNeighbour);
    from.gold = c.sender.gold;
    from.food = c.sender.food;
    from.soldiers = c.sender.soldiers;
    to.gold = c.target.gold;
    to.food = c.target.food;
    to.soldiers = c.target.soldiers;
    AskTransport(false, c.goldSteps, c.foodSteps, c.soldiers);
    Yes();
    EXPECT_EQ(message(), "無事、命令どおりの輸送ができました");
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((Figures{from.gold, from.food, from.soldiers}), c.senderAfter);
    EXPECT_EQ((Figures{to.gold, to.food, to.soldiers}), c.targetAfter);
  }
}

TEST_F(Domestic, FoodSaleDoesNotEndTheTurn) {
  here().gold = 100;
  here().food = 1234;
  Sell(12);
  EXPECT_EQ(g.s.phase, phase::SaleConfirm);
  EXPECT_EQ(message(), "食糧 120を　金 12に換金してもよろしいですか？");
  Yes();
  EXPECT_EQ(here().gold, 112);
  EXPECT_EQ(here().food, 1114);
  EXPECT_EQ(message(), "商人「毎度ありがとうございました」");
  EXPECT_TRUE(g.ui.okVisible);
  Ok();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraSEIZI));
  // OK returns to the menu of the same country, where a result that ends the turn would have moved
  // on to the next.
  EXPECT_EQ(g.s.currentCountry, kHome);

  // A second sale in the same turn; the prompt afterwards shows the new figures.
  Sell(0);
  EXPECT_EQ(message(), "食糧 0を　金 0に換金してもよろしいですか？");
  Yes();
  Ok();
  EXPECT_EQ(here().gold, 112);
  // This button brings up the text with the country's figures: 100 + 12 gold and 1234 - 120 food,
  // which the empty second sale left alone.
  Press(fraSEIZI, 4);
  EXPECT_NE(message().find("金 112　食糧 1114"), std::string::npos);
}

// A sale cuts the seller's gold to the cap, a treasury that stood above it too, even when
// nothing is sold; its food, which only falls, is not capped.
TEST_F(Domestic, SaleCutsTheTreasuryToTheCap) {
  struct Case {
    int gold, food, steps, goldAfter, foodAfter;
  };
  const Case cases[] = {
      {99995, 25000, 10, 99999, 24900},   // the proceeds past the cap are lost
      {150000, 25000, 10, 99999, 24900},  // a treasury above the cap comes down
      {150000, 25000, 0, 99999, 25000},   // selling nothing brings it down all the same
      {100, 150000, 10, 110, 149900},     // food above the cap stays above it
      {99989, 25000, 1, 99990, 24990},    // below the cap nothing is cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    StartTurnOf(kHome);
    here().gold = c.gold;
    here().food = c.food;
    // Ten steps take 100 food and bring 10 gold. In the first row that makes 100005, cut to 99999,
    // yet the full 100 food is gone.
    Sell(c.steps);
    Yes();
    EXPECT_EQ(here().gold, c.goldAfter);
    EXPECT_EQ(here().food, c.foodAfter);
  }
}

TEST_F(Domestic, SaleDialogCancelChangesNothing) {
  Press(fraKUNI, 0);
  Press(fraSEIZI, 3);
  // Confirmed, 50 steps would have taken 500 food; cancelling skips the question and leaves all
  // 25000.
  SetSliderValue(g, DialogId::KOME, 0, 50);
  DialogCancel(g, DialogId::KOME);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(here().food, 25000);
  EXPECT_TRUE(Shown(fraSEIZI));
}

}  // namespace
}  // namespace zolga
