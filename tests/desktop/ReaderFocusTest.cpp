// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader on the map's keyboard focus and in the side windows: each move told on
// its country, the standings read row by row, the chart in words, the chronicle.
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "ReaderFixture.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsWindow.h"
#include "speech/HistorySpeech.h"

namespace zolga {
namespace {

using test::FocusedCountries;
using test::Log;
using test::Of;
using test::Reader;
using test::Told;

TEST_F(Reader, EachMoveOfTheMapsFocusIsToldOnItsCountry) {
  w.activateWindow();
  ASSERT_TRUE(test::RunUntil([&] { return w.isActiveWindow(); }));
  Log().clear();
  PickFirstScenario();
  ASSERT_EQ(g().s.phase, phase::PickForce);
  ASSERT_TRUE(test::RunUntil([&] { return w.map().hasFocus(); }));
  // The map takes the keyboard on country 1; Tab goes to 2, Shift+Tab back.
  EXPECT_EQ(FocusedCountries(), QStringList{Told(g().s, 0)});
  QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
  QTest::keyClick(w.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedCountries(), (QStringList{Told(g().s, 0), Told(g().s, 1), Told(g().s, 0)}));
  // The interface that has the focus says so, and it is the map's child.
  QAccessibleInterface* map = Of(&w.map());
  EXPECT_EQ(map->focusChild(), map->child(0));
  EXPECT_TRUE(map->child(0)->state().focused);
  EXPECT_FALSE(map->child(1)->state().focused);
  // A refresh with the focus where it was tells nothing again.
  Log().clear();
  game.refresh();
  EXPECT_TRUE(FocusedCountries().isEmpty());
}

TEST_F(Reader, TheStandingsTakeTheKeyboardOnARowReadWhole) {
  ASSERT_NO_FATAL_FAILURE(FirstTurnWithTheKeyboard());
  Key(Qt::Key_F3);
  desktop::StandingsWindow& standings = game.standings();
  ASSERT_TRUE(test::RunUntil([&] { return standings.isActiveWindow(); })) << "F3 left the keyboard with the game";
  QTableView& table = standings.countries();
  EXPECT_TRUE(table.hasFocus());
  QAccessibleInterface* cell = Of(&table)->focusChild();
  ASSERT_NE(cell, nullptr);
  const QString row = cell->text(QAccessible::Name);
  // The first country's row: its number, force, king and figures.
  const Country& first = g().s.country(0);
  for (const QString& part : {QStringLiteral("国：1"), QString::fromUtf8("金：") + QString::number(first.gold),
                              QString::fromUtf8("兵士：") + QString::number(first.soldiers)})
    EXPECT_TRUE(row.contains(part)) << row.toStdString() << " lacks " << part.toStdString();
  // And the reader was told of that cell last, after the table itself.
  EXPECT_TRUE(test::RunUntil([&] { return Told(QAccessible::Cell, row); })) << "the row the focus landed on went untold";
  // Tab leaves the table rather than going from cell to cell, and Ctrl+Tab turns the page
  // to the chart.
  QTest::keyClick(standings.windowHandle(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &table);
  QTest::keyClick(standings.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(standings.pages().currentIndex(), 1);
  // Esc gives the keyboard back to the game.
  QTest::keyClick(standings.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(standings.isVisible());
}

TEST_F(Reader, TheChartIsToldInTheCoresWords) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  Key(Qt::Key_F3);
  desktop::StandingsWindow& standings = game.standings();
  standings.pages().setCurrentIndex(1);
  QAccessibleInterface* chart = Of(&standings.chart());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  ASSERT_FALSE(g().history.months().empty());
  EXPECT_EQ(chart->text(QAccessible::Description).toStdString(), DescribeHistory(g().history, g().s));
  EXPECT_NE(chart->text(QAccessible::Description).indexOf("勢力："), -1);
}

TEST_F(Reader, TheChronicleTakesTheKeyboardOnItsNewestEntry) {
  ASSERT_NO_FATAL_FAILURE(FirstTurnWithTheKeyboard());
  Key(Qt::Key_F2);
  desktop::ChronicleWindow& chronicle = game.chronicle();
  ASSERT_TRUE(test::RunUntil([&] { return chronicle.isActiveWindow(); })) << "F2 left the keyboard with the game";
  ASSERT_GT(chronicle.rows(), 0);
  EXPECT_TRUE(chronicle.list().hasFocus());
  EXPECT_EQ(chronicle.list().currentRow(), chronicle.rows() - 1);
  QAccessibleInterface* cell = Of(&chronicle.list())->focusChild();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), chronicle.textAt(chronicle.rows() - 1));
  EXPECT_TRUE(test::RunUntil([&] { return Told(QAccessible::Cell, chronicle.textAt(chronicle.rows() - 1)); }))
      << "the entry the focus landed on went untold";
}

}  // namespace
}  // namespace zolga
