// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "commands/Ruler.h"
#include "model/NumberText.h"
#include "router/Input.h"
#include "rules/commands/UserTurnFixture.h"

namespace zolga {
namespace {

using test::kHome;
using test::UserTurn;
using Ruler = UserTurn;

const std::string CRLF = kCRLF;

// The fixture's set-up has already run the tick that opens the turn, so the prompt is there before
// any input.
TEST_F(Ruler, PromptNamesTheRulerAndTheCountrysFigures) {
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(message(), "ザンバル様、 5番国（国王ザンバル）にご命令を" + CRLF + "金 3000　食糧 25000" + CRLF +
                           "土地開発度 55％　治安度 50％" + CRLF + "兵士 3200人　兵士訓練度 80％");
}

TEST_F(Ruler, SubmenusAndBackShowTheirFramesAndKeepPhaseFour) {
  // A digit key stands for the button at the same place in the menu being shown, counting from 1.
  // The keypad digits work alike, so pad 5 below is button index 4.
  KeyHandler(g, kKeyDigit1);  // 政治
  EXPECT_TRUE(Shown(fraSEIZI));
  EXPECT_FALSE(Shown(fraKUNI));
  EXPECT_EQ(message(), "やはり国の基盤を作る事が大切ですな");
  KeyHandler(g, kKeyPad1 + 4);  // 戻る
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(message().substr(0, 12), "ザンバル");
  Press(fraKUNI, 1);
  EXPECT_TRUE(Shown(fraGUNZI));
  EXPECT_EQ(message(), "戦に勝つにはやはり軍備を整えませぬとな");
  // Back is the fourth button here but the fifth in the domestic menu, so the index depends on the
  // frame.
  Press(fraGUNZI, 3);
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.s.phase, phase::Command);
}

// The price of a domestic command follows its own figure, and a figure at 100 is not
// offered: each button by its own figure, whatever the other stands at.
TEST_F(Ruler, DomesticQuestionsNameTheCostAndFullFiguresAreNotOffered) {
  struct Case {
    int development, publicOrder;
    bool developOffered, inspectOffered;
    std::string developCost, inspectCost;
  };
  // Development costs 2 gold per point already reached and inspection 10 per point of public
  // order: at 99 that is 198 and 990, at 0 nothing. The costs carry the leading space with which
  // the messages print numbers. An empty cost marks a button that is not offered.
  const Case cases[] = {
      {0, 0, true, true, " 0", " 0"},
      {99, 99, true, true, " 198", " 990"},
      {100, 100, false, false, "", ""},
      {100, 50, false, true, "", " 500"},
      {50, 100, true, false, " 100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.development) + "/" + std::to_string(c.publicOrder));
    g.s.phase = phase::Command;
    here().development = c.development;
    here().publicOrder = c.publicOrder;
    // Less than any cost in the table except the zero ones. The question is still asked, so at
    // this point the price is only named and not held against the gold.
    here().gold = 7;
    // The figures must be set before this press, since the buttons are enabled or disabled to suit
    // them as the domestic menu opens.
    Press(fraKUNI, 0);
    ASSERT_TRUE(Shown(fraSEIZI));
    EXPECT_EQ(g.ui.frame(fraSEIZI).buttons[0].enabled, c.developOffered);
    EXPECT_EQ(g.ui.frame(fraSEIZI).buttons[1].enabled, c.inspectOffered);
    for (int b = 2; b < 5; ++b) EXPECT_TRUE(g.ui.frame(fraSEIZI).buttons[static_cast<std::size_t>(b)].enabled);

    // Pressed in each case, offered or not: a press on a disabled button has to leave phase and
    // menu alone.
    Press(fraSEIZI, 0);
    if (c.developOffered) {
      EXPECT_EQ(g.s.phase, phase::Develop);
      EXPECT_TRUE(Shown(fraKAHI));
      EXPECT_EQ(message(), "土地開発を実行するには金" + c.developCost + "が必要ですが、土地開発しますか？" + CRLF +
                               "現在　金 7");
      No();
      EXPECT_EQ(g.s.phase, phase::Command);
      EXPECT_TRUE(Shown(fraSEIZI));
    } else {
      // Neither the mouse nor the key reaches a disabled button.
      KeyHandler(g, kKeyDigit1);
      EXPECT_EQ(g.s.phase, phase::Command);
      EXPECT_TRUE(Shown(fraSEIZI));
    }
    Press(fraSEIZI, 1);
    if (c.inspectOffered) {
      EXPECT_EQ(g.s.phase, phase::Inspect);
      EXPECT_EQ(message(), "市街視察を実行するには金" + c.inspectCost + "が必要ですが、市街視察しますか？" + CRLF +
                               "現在　金 7");
      No();
    } else {
      EXPECT_EQ(g.s.phase, phase::Command);
    }
    // Goes back to the state menu, from which the next case opens the domestic menu afresh with
    // its own figures.
    Press(fraSEIZI, 4);
    EXPECT_TRUE(Shown(fraKUNI));
  }
}

TEST_F(Ruler, InvasionQuestionAsksForTwiceTheSoldiersInFood) {
  Press(fraKUNI, 1);
  Press(fraGUNZI, 0);
  EXPECT_EQ(g.s.phase, phase::InvadeFood);
  EXPECT_TRUE(Shown(fraKAHI));
  EXPECT_EQ(message(), "侵攻を実行するには食糧 6400が必要ですが、侵攻しますか？" + CRLF + "現在　食糧 25000");
  No();
  // The need is worked out anew when the question is asked: 3200 soldiers gave 6400, none gives 0,
  // while the food in store stays the same.
  here().soldiers = 0;
  Press(fraGUNZI, 0);
  EXPECT_EQ(message(), "侵攻を実行するには食糧 0が必要ですが、侵攻しますか？" + CRLF + "現在　食糧 25000");
}

TEST_F(Ruler, TrainingQuestion) {
  Press(fraKUNI, 1);
  Press(fraGUNZI, 2);
  EXPECT_EQ(g.s.phase, phase::Train);
  EXPECT_TRUE(Shown(fraKAHI));
  EXPECT_EQ(message(), "早速訓練を始めてよろしいでしょうか？");
}

TEST_F(Ruler, WaitingEndsTheTurnAtOnceAndChangesNothing) {
  // A copy is needed, not a reference: waiting could change the country in place, and the
  // comparison would then hold of itself.
  const Country before = here();
  const std::string shown = message();
  Press(fraKUNI, 3);
  EXPECT_EQ(g.s.phase, phase::NextTurn);
  EXPECT_EQ(g.s.currentCountry, kHome + 1);
  EXPECT_EQ(message(), shown);  // no message of its own
  // Fetched by index because here() follows the current country, which has moved on to the next
  // one.
  const Country& after = g.s.country(kHome);
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_EQ(after.food, before.food);
  EXPECT_EQ(after.soldiers, before.soldiers);
  EXPECT_EQ(after.training, before.training);
}

// The state menu stays shown until the next tick; a second press must not end the
// next country's turn as well, nor may any menu act outside phase 4.
TEST_F(Ruler, MenusActOnlyInPhaseFour) {
  Press(fraKUNI, 3);
  ASSERT_TRUE(Shown(fraKUNI));
  // The frame is still visible, so only the phase can stop this press and the key after it. If
  // either got through, the current country would move beyond kHome + 1.
  Press(fraKUNI, 3);
  KeyHandler(g, kKeyDigit1 + 3);
  EXPECT_EQ(g.s.currentCountry, kHome + 1);
  EXPECT_EQ(g.s.phase, phase::NextTurn);

  for (int p : {phase::NextTurn, phase::ResultShown, phase::Develop, phase::BattleDeclared}) {
    SCOPED_TRACE(p);
    g.s.phase = p;
    const std::string shown = message();
    // Calls the handlers directly, past the checks on visible frames and enabled buttons, so the
    // phase test inside each handler is what has to hold.
    for (int i = 0; i < 5; ++i) {
      OnStateCommand(g, i);
      OnDomesticCommand(g, i);
      OnMilitaryCommand(g, i);
    }
    EXPECT_EQ(g.s.phase, p);
    EXPECT_EQ(message(), shown);
    EXPECT_FALSE(g.ui.anyDialogOpen());
    EXPECT_FALSE(Shown(fraFILE));
  }
}

TEST_F(Ruler, RecordOpensTheSaveMenu) {
  Press(fraKUNI, 4);
  EXPECT_TRUE(Shown(fraFILE));
  // The save menu is not one of the menu group, so the group can be wholly hidden while fraFILE is
  // visible.
  EXPECT_TRUE(NoMenuShown());
  EXPECT_EQ(message(), "セーブするファイルを選んでください");
  // Saving has no phase of its own. Cancelling therefore only has to swap the frames, and the turn
  // goes on where it was.
  EXPECT_EQ(g.s.phase, phase::Command);
  KeyHandler(g, kKeyDigit1 + 3);  // キャンセル
  EXPECT_FALSE(Shown(fraFILE));
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.s.phase, phase::Command);
  // Cancelling raises no message box.
  EXPECT_TRUE(t.box.shown.empty());
}

TEST_F(Ruler, MapPicksHideEveryMenu) {
  Press(fraKUNI, 0);
  Press(fraSEIZI, 2);
  EXPECT_EQ(g.s.phase, phase::TransportPick);
  EXPECT_TRUE(NoMenuShown());
  EXPECT_EQ(message(), "どこへの輸送・移動ですか？" + CRLF + "地図の中から該当する国を左クリックしてください" + CRLF +
                           "（キャンセルは地図を右クリック）");
  // A cancelled pick returns to the menu it was started from: the domestic menu for transport
  // here, the state menu for information below.
  RightClick();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraSEIZI));

  Press(fraSEIZI, 4);
  Press(fraKUNI, 2);
  EXPECT_EQ(g.s.phase, phase::InfoPick);
  EXPECT_TRUE(NoMenuShown());
  EXPECT_EQ(message(), "どこの国の情報ですか？" + CRLF + "地図の中から該当する国を左クリックしてください" + CRLF +
                           "（キャンセルは地図を右クリック）");
  RightClick();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraKUNI));
}

TEST_F(Ruler, HireAndSaleOpenTheirDialogsInTheirPhases) {
  Press(fraKUNI, 1);
  Press(fraGUNZI, 1);
  EXPECT_EQ(g.s.phase, phase::HireDialog);
  EXPECT_TRUE(g.ui.frmHEI.open);
  // While a dialog is open the main window takes no input.
  KeyHandler(g, kKeyDigit1);
  // This is the back button. Had it or the key before it acted behind the dialog, the military
  // menu would no longer be the one shown after the cancel.
  Press(fraGUNZI, 3);
  EXPECT_EQ(g.s.phase, phase::HireDialog);
  DialogCancel(g, DialogId::HEI);
  EXPECT_FALSE(g.ui.frmHEI.open);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraGUNZI));

  // With the dialog closed the same press works again and leads to the state menu.
  Press(fraGUNZI, 3);
  Press(fraKUNI, 0);
  Press(fraSEIZI, 3);
  EXPECT_EQ(g.s.phase, phase::SaleDialog);
  EXPECT_TRUE(g.ui.frmKOME.open);
  DialogCancel(g, DialogId::KOME);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraSEIZI));
}

}  // namespace
}  // namespace zolga
