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

const std::string CRLF = kCRLF;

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
    ASSERT_EQ(g.s.phase, phase::SwapKings);
    swap ? Yes() : No();
    ASSERT_EQ(g.s.phase, phase::TransportDialog);
    SetSliderValue(g, DialogId::INPUT, 0, goldSteps);
    SetSliderValue(g, DialogId::INPUT, 1, foodSteps);
    SetSliderValue(g, DialogId::INPUT, 2, soldiers);
    DialogOk(g, DialogId::INPUT);
    ASSERT_EQ(g.s.phase, phase::TransportConfirm);
  }
  void Sell(int steps) {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 3);
    SetSliderValue(g, DialogId::KOME, 0, steps);
    DialogOk(g, DialogId::KOME);
  }
};

TEST_F(Domestic, LandDevelopmentPaysRaisesAndEndsTheTurnOnOk) {
  // ザンバル: politics 67, experience 5 -> gain 8.
  kingHere().experience = 5;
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
  EXPECT_EQ(here().publicOrder, 59);
  EXPECT_EQ(here().gold, 100);
  EXPECT_EQ(kingHere().experience, 1);
  EXPECT_EQ(g.s.phase, phase::ResultShown);
}

TEST_F(Domestic, GainIsCutAtOneHundred) {
  // politics 67 + experience 33 = 100 -> gain 11, cut to 5.
  kingHere().experience = 33;
  here().development = 95;
  Develop();
  Yes();
  EXPECT_EQ(message(), "土地開発度が 95％から 100％にあがりました");
  EXPECT_EQ(here().development, 100);
}

TEST_F(Domestic, ZeroFigureCostsNothing) {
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
  EXPECT_EQ(g.s.phase, phase::ResultShown);

  StartTurnOf(kHome);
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
  const Case cases[] = {{0, 50, 99}, {1, 50, 499}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    StartTurnOf(kHome);
    here().development = c.figure;
    here().publicOrder = c.figure;
    here().gold = c.gold;
    c.command == 0 ? Develop() : Inspect();
    Yes();
    EXPECT_EQ(message(), "金が足りませぬぞ");
    EXPECT_TRUE(g.ui.okVisible);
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
  const Case cases[] = {{kEnemyNeighbour, "そこは我が領国では有りませぬぞ"},
                        {kOwnFar, "そこへの移動は不可能ですぞ"},
                        {kHome, "そこへの移動は不可能ですぞ"}};
  Press(fraKUNI, 0);
  Press(fraSEIZI, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Pick(c.target);
    EXPECT_EQ(message(), c.refusal);
    EXPECT_TRUE(g.ui.okVisible);
    EXPECT_EQ(g.s.phase, phase::TransportPick);
    Ok();
    EXPECT_EQ(g.s.phase, phase::TransportPick);
    EXPECT_EQ(message().substr(0, 9), "どこへ");
    EXPECT_TRUE(NoMenuShown());
  }
  Pick(kOwnNeighbour);
  EXPECT_EQ(g.s.phase, phase::SwapKings);
  EXPECT_EQ(message(), " 5番国の国王ザンバルと 3番国の国王ベルネクを交換配置しますか？");
}

TEST_F(Domestic, TransportWithExchangeMovesKingsAndGoods) {
  Country& to = country(kOwnNeighbour);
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
  EXPECT_EQ(g.s.hero(1).experience, 0);
}

TEST_F(Domestic, BackingOutOfATransportKeepsTheKings) {
  AskTransport(true, 1, 1, 1);
  No();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraSEIZI));
  EXPECT_EQ(here().king, 1);
  EXPECT_EQ(here().gold, 3000);

  Press(fraSEIZI, 2);
  Pick(kOwnNeighbour);
  Yes();
  DialogCancel(g, DialogId::INPUT);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_FALSE(g.ui.frmINPUT.open);
  EXPECT_EQ(here().king, 1);
}

TEST_F(Domestic, NothingTransportedWithoutExchangeStillEndsTheTurn) {
  AskTransport(false, 0, 0, 0);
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

// A cap stops a rise; it never lowers what a country already held above it.
TEST_F(Domestic, TransportNeverCutsFiguresAlreadyAboveTheCaps) {
  Country& to = country(kOwnNeighbour);
  to.gold = 150000;
  to.food = 120000;
  to.soldiers = 12000;
  AskTransport(false, 10, 0, 0);
  Yes();
  EXPECT_EQ(to.gold, 150000);
  EXPECT_EQ(to.food, 120000);
  EXPECT_EQ(to.soldiers, 12000);
  EXPECT_EQ(here().gold, 2900);  // what went over the cap is lost

  StartTurnOf(kHome);
  country(kOwnNeighbour).soldiers = 9995;
  AskTransport(false, 0, 0, 10);
  Yes();
  EXPECT_EQ(country(kOwnNeighbour).soldiers, 9999);
  EXPECT_EQ(here().soldiers, 3190);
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
  EXPECT_EQ(g.s.currentCountry, kHome);

  // A second sale in the same turn; the prompt afterwards shows the new figures.
  Sell(0);
  EXPECT_EQ(message(), "食糧 0を　金 0に換金してもよろしいですか？");
  Yes();
  Ok();
  EXPECT_EQ(here().gold, 112);
  Press(fraSEIZI, 4);
  EXPECT_NE(message().find("金 112　食糧 1114"), std::string::npos);
}

TEST_F(Domestic, SaleIntoAFullTreasuryLosesTheProceedsButNeverLowersIt) {
  struct Case {
    int gold, expected;
  };
  for (const Case c : {Case{99995, 99999}, Case{150000, 150000}}) {
    SCOPED_TRACE(c.gold);
    StartTurnOf(kHome);
    here().gold = c.gold;
    Sell(10);
    Yes();
    EXPECT_EQ(here().gold, c.expected);
    EXPECT_EQ(here().food, 25000 - 100);
  }
}

TEST_F(Domestic, SaleDialogCancelChangesNothing) {
  Press(fraKUNI, 0);
  Press(fraSEIZI, 3);
  SetSliderValue(g, DialogId::KOME, 0, 50);
  DialogCancel(g, DialogId::KOME);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(here().food, 25000);
  EXPECT_TRUE(Shown(fraSEIZI));
}

}  // namespace
}  // namespace zolga
