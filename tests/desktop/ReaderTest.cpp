// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader meets it, through Qt's own accessibility path: the tree of
// interfaces a reader walks, and the events Qt sends it as the game moves.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QMessageBox>
#include <vector>

#include "ReaderFixture.h"
#include "access/Notice.h"
#include "speech/CountrySpeech.h"

namespace zolga {
namespace {

using test::Heard;
using test::Log;
using test::Of;
using test::Reader;
using test::Spoken;
using test::Told;

TEST_F(Reader, TheWindowIsAFrameItsMenusGroupsAndItsButtonsCarryTheirNumbers) {
  EXPECT_EQ(Of(&w)->role(), QAccessible::Window);
  EXPECT_EQ(Of(&w)->text(QAccessible::Name), "ゾルガ");
  QAccessibleInterface* mode = Of(&w.frame(fraMODE));
  EXPECT_EQ(mode->role(), QAccessible::Grouping);
  EXPECT_EQ(mode->text(QAccessible::Name), w.frame(fraMODE).caption());
  EXPECT_EQ(Of(&w.frame(fraMODE).button(0))->text(QAccessible::Name), "1 はじめから");
  EXPECT_EQ(Of(&w.frame(fraMODE).button(1))->text(QAccessible::Name), "2 データロード");
  // The "1>" beside it is for the eyes only.
  EXPECT_TRUE(Of(&w.frame(fraMODE).number(0))->state().invisible);
  EXPECT_EQ(Of(&w.strip())->role(), QAccessible::StatusBar);
}

TEST_F(Reader, AFocusedButtonIsDescribedByItsCostAndEffect) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  ClickMenu(fraKUNI, 0);  // 内政
  w.activateWindow();
  ASSERT_TRUE(test::RunUntil([&] { return w.isActiveWindow(); }));
  w.frame(fraSEIZI).button(0).setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(test::RunUntil([&] { return w.frame(fraSEIZI).button(0).hasFocus(); }));
  const QString description = Of(&w.frame(fraSEIZI).button(0))->text(QAccessible::Description);
  EXPECT_NE(description.indexOf("土地開発："), -1) << description.toStdString();
  EXPECT_TRUE(description.contains("金")) << description.toStdString();
}

TEST_F(Reader, TheMapHoldsTwentyCountriesNamedAsTheCoreTellsThem) {
  PickFirstScenario();
  QAccessibleInterface* map = Of(&w.map());
  ASSERT_EQ(map->role(), QAccessible::List);
  ASSERT_EQ(map->childCount(), kCountries);
  for (int c = 0; c < kCountries; ++c) {
    QAccessibleInterface* item = map->child(c);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), DescribeCountry(g().s, c, true));
    EXPECT_EQ(map->indexOfChild(item), c);
  }
  // The country's place is its marker's, so a reader's pointer finds it.
  const QRect r = map->child(13)->rect();
  EXPECT_EQ(map->childAt(r.center().x(), r.center().y()), map->child(13));
}

TEST_F(Reader, ACountryPickedFromTheTreeGoesAsAClick) {
  PickFirstScenario();
  ASSERT_EQ(g().s.phase, phase::PickForce);
  QAccessibleActionInterface* act = Of(&w.map())->child(0)->actionInterface();
  ASSERT_NE(act, nullptr);
  ASSERT_TRUE(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
  act->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.proposedForce, g().s.country(0).owner);
}

TEST_F(Reader, EachNewMessageIsShownAsANotificationOnce) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  // The ruler's prompt is on the panel, and it has been told.
  const QString shown = QString::fromStdString(g().ui.lblMES.text).replace("\r\n", " ").trimmed();
  ASSERT_TRUE(test::RunUntil([&] { return !Spoken().isEmpty() && Spoken().last().contains(shown.left(6)); }))
      << Spoken().join(" | ").toStdString();
  const QStringList spoken = Spoken();
  EXPECT_TRUE(spoken.last().contains(shown.left(6))) << spoken.last().toStdString();
  EXPECT_EQ(spoken.filter(shown.left(6)).size(), 1);
  // Turns are told as they change.
  EXPECT_FALSE(spoken.filter("1番国の手番").isEmpty()) << spoken.join(" | ").toStdString();
  // Nothing new: refreshes say nothing, nor leave anything to say.
  Log().clear();
  game.refresh();
  game.refresh();
  EXPECT_TRUE(Spoken().isEmpty());
  EXPECT_TRUE(game.reader().pending().isEmpty()) << game.reader().pending().toStdString();
}

// Words that come a few milliseconds apart, as the computers' turns do: a reader reads the
// notification's name when it gets to the event, and each one cuts the last short, so
// they are told together once the run pauses.
TEST_F(Reader, AQuickRunOfWordsIsToldAsOneAnnouncement) {
  desktop::access::Notice notice(&w);
  notice.show();
  // The title's own announcement told first.
  ASSERT_TRUE(test::RunUntil([&] { return game.reader().pending().isEmpty(); }));
  Log().clear();
  notice.say(" 9番国戦略中");
  notice.say(" 10番国戦略中");
  notice.say("");
  notice.say(" 11番国の無名将軍が 4番国に侵攻を始めました！");
  ASSERT_TRUE(test::RunUntil([&] { return !Spoken().isEmpty(); }));
  EXPECT_EQ(Spoken(), QStringList{" 9番国戦略中  10番国戦略中  11番国の無名将軍が 4番国に侵攻を始めました！"});
  // After the pause, the next word is an announcement of its own.
  Log().clear();
  notice.say("＜ 1日目＞");
  ASSERT_TRUE(test::RunUntil([&] { return !Spoken().isEmpty(); }));
  EXPECT_EQ(Spoken(), QStringList{"＜ 1日目＞"});
}

// The first focus of the window says the panel's message again, for a reader that did not
// yet follow the window when it was told; words still waiting are told after the focus
// and heard, so they are not said twice.
TEST_F(Reader, WordsToldAfterTheFirstFocusAreNotSaidAgain) {
  ASSERT_EQ(QGuiApplication::focusWindow(), nullptr) << "the window took the focus before the test";
  ASSERT_FALSE(game.reader().pending().isEmpty());
  w.activateWindow();
  ASSERT_TRUE(test::RunUntil([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  EXPECT_FALSE(game.reader().sayingAgain());
  ASSERT_TRUE(test::RunUntil([&] { return !Spoken().isEmpty(); }));
  EXPECT_EQ(Spoken().filter("モードを選択してください").size(), 1);
}

// A message box's words are what the reader speaks while it is up (a save's word): an
// announcement then would cut them short, so it waits until the box has gone.
TEST_F(Reader, WordsWaitForAMessageBoxToGo) {
  desktop::access::Notice notice(&w);
  notice.show();
  ASSERT_TRUE(test::RunUntil([&] { return game.reader().pending().isEmpty(); }));
  QMessageBox box(QMessageBox::Information, "ゾルガ", "現在のゲームデータを記録しました", QMessageBox::Ok, &w);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(test::RunUntil([&] { return QApplication::activeModalWidget() == &box; }));
  Log().clear();
  notice.say("ザンバル様、 1番国にご命令を");
  ASSERT_TRUE(test::RunUntil([&] { return notice.held() || !Spoken().isEmpty(); }));
  EXPECT_TRUE(Spoken().isEmpty()) << Spoken().join(" | ").toStdString();
  box.accept();
  ASSERT_TRUE(test::RunUntil([&] { return !Spoken().isEmpty(); }));
  EXPECT_EQ(Spoken(), QStringList{"ザンバル様、 1番国にご命令を"});
}

TEST_F(Reader, ASlidersValueIsTheAmountAndEachChangeIsSpoken) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  g().s.current().food = 2500;
  desktop::QuantityDialogWindow* dialog = OpenDialog(DialogId::KOME);
  ASSERT_NE(dialog, nullptr);
  QAccessibleInterface* slider = Of(&dialog->slider(0));
  EXPECT_EQ(slider->role(), QAccessible::Slider);
  EXPECT_EQ(slider->text(QAccessible::Name), "食糧");
  ASSERT_NE(slider->valueInterface(), nullptr);
  EXPECT_EQ(slider->valueInterface()->maximumValue().toLongLong(), 2500);
  Log().clear();
  QTest::keyClick(dialog, Qt::Key_Right);
  ASSERT_TRUE(test::RunUntil([&] { return g().ui.frmKOME.rows[0].value == 1; }));
  EXPECT_EQ(slider->valueInterface()->currentValue().toLongLong(), 10);
  bool valueEvent = false;
  for (const Heard& h : Log()) valueEvent = valueEvent || (h.type == QAccessible::ValueChanged && h.value.toLongLong() == 10);
  EXPECT_TRUE(valueEvent);
  // Told alone, or with what came just before it.
  EXPECT_TRUE(test::RunUntil([] { return !Spoken().filter("食糧10（最大2500）").isEmpty(); }))
      << Spoken().join(" | ").toStdString();
}

}  // namespace
}  // namespace zolga
