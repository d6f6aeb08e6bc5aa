// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "model/NumberText.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "router/PhaseTable.h"
#include "rules/commands/UserTurnFixture.h"

namespace zolga {
namespace {

using test::kOwnNeighbour;
using test::UserTurn;

struct Dialogs : UserTurn {
  void OpenHire() {
    Press(fraKUNI, 1);
    Press(fraGUNZI, 1);
  }
  void OpenSale() {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 3);
  }
  // The amounts are asked for after the neighbour is picked and No() is given, so both steps must
  // come before a test touches the INPUT rows.
  void OpenTransport() {
    Press(fraKUNI, 0);
    Press(fraSEIZI, 2);
    Pick(kOwnNeighbour);
    No();
  }
  // Row 0 is enough for hiring and sale. INPUT has three: 0 gold, 1 food, 2 soldiers.
  const SliderRow& row(DialogId d, int i = 0) const {
    return g.ui.dialog(d).rows[static_cast<std::size_t>(i)];
  }
};

// Maxima are whole units of what the country holds, never above 9999.
TEST_F(Dialogs, MaximaAndFirstLabels) {
  struct Case {
    int gold, food, soldiers;
    int hireMax, saleMax;
    std::string hire, sale, input0, input1, input2;
  };
  // Gold and food move in units of ten and soldiers singly. 1234 gold allows 1234 / 10 = 123
  // hires, and 5678 food gives 567 units, labelled 5670. 150000 gold would give 15000 units but is
  // cut to 9999, labelled 99990. Holding 9 of either gives no unit at all.
  const Case cases[] = {
      {9, 9, 0, 0, 0, "雇う兵士　0/ 0", "食糧　0/ 0", "金　　 0/ 0", "食糧　 0/ 0", "兵士　 0/ 0"},
      {1234, 5678, 37, 123, 567, "雇う兵士　0/ 123", "食糧　0/ 5670", "金　　 0/ 1230", "食糧　 0/ 5670",
       "兵士　 0/ 37"},
      {150000, 99999, 12000, 9999, 9999, "雇う兵士　0/ 9999", "食糧　0/ 99990", "金　　 0/ 99990",
       "食糧　 0/ 99990", "兵士　 0/ 9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    StartTurnOf(test::kHome);
    // The stocks are set before the dialogs open, because opening is what works out the maxima.
    here().gold = c.gold;
    here().food = c.food;
    here().soldiers = c.soldiers;

    OpenHire();
    EXPECT_EQ(row(DialogId::HEI).max, c.hireMax);
    EXPECT_EQ(row(DialogId::HEI).value, 0);
    EXPECT_EQ(row(DialogId::HEI).label, c.hire);
    DialogCancel(g, DialogId::HEI);

    // Button 3 of this menu goes back, so that OpenSale can begin at the main menu.
    Press(fraGUNZI, 3);
    OpenSale();
    EXPECT_EQ(row(DialogId::KOME).max, c.saleMax);
    EXPECT_EQ(row(DialogId::KOME).label, c.sale);
    DialogCancel(g, DialogId::KOME);

    OpenTransport();
    // The row checks below mean nothing unless the dialog really opened, so a failure here ends
    // the test.
    ASSERT_TRUE(g.ui.frmINPUT.open);
    ASSERT_EQ(g.s.phase, phase::TransportDialog);
    EXPECT_EQ(row(DialogId::INPUT, 0).label, c.input0);
    EXPECT_EQ(row(DialogId::INPUT, 1).label, c.input1);
    EXPECT_EQ(row(DialogId::INPUT, 2).label, c.input2);
    EXPECT_EQ(row(DialogId::INPUT, 2).max, std::min(c.soldiers, 9999));
  }
}

TEST_F(Dialogs, AllRewritesTheLabelOnlyWhenTheValueChanges) {
  here().gold = 370;
  OpenHire();
  SliderAll(g, DialogId::HEI, 0);
  EXPECT_EQ(row(DialogId::HEI).value, 37);
  EXPECT_EQ(row(DialogId::HEI).label, "雇う兵士　 37/ 37");
  DialogCancel(g, DialogId::HEI);

  // With nothing to choose "全部" changes nothing, so the opener's text stays.
  here().gold = 5;
  OpenHire();
  SliderAll(g, DialogId::HEI, 0);
  EXPECT_EQ(row(DialogId::HEI).label, "雇う兵士　0/ 0");
  SetSliderValue(g, DialogId::HEI, 0, 0);
  EXPECT_EQ(row(DialogId::HEI).label, "雇う兵士　0/ 0");
  // OK hires nobody.
  DialogOk(g, DialogId::HEI);
  // Zero is accepted as an amount: OK still moves on to the confirmation.
  EXPECT_EQ(g.s.phase, phase::HireConfirm);
  EXPECT_EQ(g.s.order.hireCount, 0);
}

TEST_F(Dialogs, SliderValuesStayWithinTheRangeAndLabelsFollow) {
  OpenSale();  // food 25000: maximum 2500
  SetSliderValue(g, DialogId::KOME, 0, 10);
  EXPECT_EQ(row(DialogId::KOME).label, "食糧　 100/ 25000");
  // Values past either end are clamped, not refused: 99999 becomes 2500 and -3 becomes 0. The
  // label shows goods, ten times the slider's value.
  SetSliderValue(g, DialogId::KOME, 0, 99999);
  EXPECT_EQ(row(DialogId::KOME).value, 2500);
  EXPECT_EQ(row(DialogId::KOME).label, "食糧　 25000/ 25000");
  SetSliderValue(g, DialogId::KOME, 0, -3);
  EXPECT_EQ(row(DialogId::KOME).value, 0);
  EXPECT_EQ(row(DialogId::KOME).label, "食糧　 0/ 25000");  // written by the slider now: with its blank
  DialogCancel(g, DialogId::KOME);

  OpenTransport();
  // Moves the food row alone; the gold row must keep its 0 while its neighbours change.
  SliderAll(g, DialogId::INPUT, 1);
  SetSliderValue(g, DialogId::INPUT, 2, 7);
  EXPECT_EQ(row(DialogId::INPUT, 0).label, "金　　 0/ 3000");
  EXPECT_EQ(row(DialogId::INPUT, 1).label, "食糧　 25000/ 25000");
  EXPECT_EQ(row(DialogId::INPUT, 2).label, "兵士　 7/ 3200");
}

TEST_F(Dialogs, EveryOpeningStartsAtZero) {
  OpenSale();
  SetSliderValue(g, DialogId::KOME, 0, 40);
  DialogCancel(g, DialogId::KOME);
  Press(fraSEIZI, 3);
  EXPECT_EQ(row(DialogId::KOME).value, 0);
  // No blank before the 0, so this text comes from the opening and not from the slider's last
  // move.
  EXPECT_EQ(row(DialogId::KOME).label, "食糧　0/ 25000");
}

TEST_F(Dialogs, OkHandsTheAmountsInGoodsToTheStep) {
  OpenSale();
  SetSliderValue(g, DialogId::KOME, 0, 12);
  DialogOk(g, DialogId::KOME);
  EXPECT_FALSE(g.ui.frmKOME.open);
  // The slider's 12 units reach the order as 12 * 10 = 120 food.
  EXPECT_EQ(g.s.order.saleFood, 120);
  EXPECT_EQ(g.s.phase, phase::SaleConfirm);
  EXPECT_TRUE(Shown(fraKAHI));
  No();

  Press(fraSEIZI, 2);
  Pick(kOwnNeighbour);
  No();
  // Three different values, so that rows mixed up on the way to the order would show: 3 gives 30
  // gold, 4 gives 40 food, and 5 stays 5 soldiers.
  SetSliderValue(g, DialogId::INPUT, 0, 3);
  SetSliderValue(g, DialogId::INPUT, 1, 4);
  SetSliderValue(g, DialogId::INPUT, 2, 5);
  DialogOk(g, DialogId::INPUT);
  EXPECT_FALSE(g.ui.frmINPUT.open);
  EXPECT_EQ(g.s.order.moveGold, 30);
  EXPECT_EQ(g.s.order.moveFood, 40);
  EXPECT_EQ(g.s.order.moveSoldiers, 5);
  EXPECT_EQ(g.s.phase, phase::TransportConfirm);
}

// A dialog's buttons answer only in its own phase; elsewhere it stays open untouched.
TEST_F(Dialogs, OkAndCancelInAForeignPhaseDoNothing) {
  struct Case {
    DialogId dialog;
    int foreignPhase;
  };
  const Case cases[] = {{DialogId::HEI, phase::SaleDialog},
                        {DialogId::KOME, phase::TransportDialog},
                        {DialogId::INPUT, phase::HireDialog},
                        {DialogId::HEI, phase::Command}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foreignPhase);
    StartTurnOf(test::kHome);
    g.s.phase = DialogPhase(c.dialog);
    // The dialog is opened by its flag, without the menus, so that it can stand open while the
    // phase belongs to something else.
    g.ui.dialog(c.dialog).open = true;
    g.s.phase = c.foreignPhase;
    // Taken after the phase is switched and before the buttons, so a difference can come only from
    // OK or Cancel.
    const std::string shown = message();
    DialogOk(g, c.dialog);
    DialogCancel(g, c.dialog);
    EXPECT_TRUE(g.ui.dialog(c.dialog).open);
    EXPECT_EQ(g.s.phase, c.foreignPhase);
    EXPECT_EQ(message(), shown);
    EXPECT_EQ(g.s.order.hireCount, 0);
    EXPECT_EQ(g.s.order.saleFood, 0);
  }
}

TEST_F(Dialogs, TheOnlyWayOutIsOkOrCancel) {
  OpenHire();
  // Ticks, OK, Enter and a right click on the map are tried in turn. The same right click would
  // cancel a pending pick, but here the amount is still being asked for.
  for (int i = 0; i < 5; ++i) AutoTick(g);
  ClickOk(g);
  KeyHandler(g, kKeyEnter);
  MapMouseDown(g, false, 5, 5);
  EXPECT_TRUE(g.ui.frmHEI.open);
  EXPECT_EQ(g.s.phase, phase::HireDialog);
  // Cancel still works after all those inputs, which shows that they left the dialog in its own
  // phase.
  DialogCancel(g, DialogId::HEI);
  EXPECT_FALSE(g.ui.frmHEI.open);
  EXPECT_EQ(g.s.phase, phase::Command);
}

}  // namespace
}  // namespace zolga
