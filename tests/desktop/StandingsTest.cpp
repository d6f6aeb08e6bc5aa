// SPDX-License-Identifier: GPL-3.0-or-later
// F3: the standings' tables and the chart of the history, in the real window.
#include <QComboBox>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableView>

#include "WindowFixture.h"
#include "base/History.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsModel.h"
#include "dialogs/StandingsWindow.h"

namespace zolga {
namespace {

using desktop::HistoryFigure;
using desktop::StandingsColumn;

// These tests play a new game up to the command phase, open the standings with F3 and compare what
// the views hold with the live game state. They change that state directly, then bring it to the
// window either by `sync()`, whose result is read straight away, or by `game.refresh()`, after
// which the event loop runs until the change appears. The expected values are worked out from the
// same state or history, so no scenario figures are written down here.
struct Standings : test::WindowFixture {
  void SetUp() override {
    WindowFixture::SetUp();
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
  desktop::StandingsWindow& s() { return game.standings(); }
  // The row is the view's current one, so after a sort it follows the sorted order and not the
  // country's index. The role picks what is read: shown text, sort number or decoration.
  static QVariant Cell(QTableView& t, int row, StandingsColumn c, int role = Qt::DisplayRole) {
    return t.model()->data(t.model()->index(row, static_cast<int>(c)), role);
  }
};

TEST_F(Standings, F3ShowsEveryCountryAndEachForcesTotalsAndClosesAgain) {
  Key(Qt::Key_F3);
  ASSERT_TRUE(s().isVisible());
  EXPECT_EQ(g().s.phase, phase::Command) << "the game goes on behind it";
  QTableView& countries = s().countries();
  ASSERT_EQ(countries.model()->rowCount(), kCountries);
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = g().s.country(i);
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Number).toInt(), i + 1);
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Soldiers).toInt(), c.soldiers) << i;
    // The cell holds text with a percent sign, so a development of 45 must read "45%".
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Development).toString(), QStringLiteral("%1%").arg(c.development));
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Force, Qt::DecorationRole).value<QColor>(),
              QColor::fromRgb(forceColour(c.owner)))
        << "the force in its map colour";
  }
  QTableView& forces = s().forces();
  ASSERT_EQ(forces.model()->rowCount(), kForces);
  const auto totals = TakeTotals(g().s);
  for (int f = 0; f < kForces; ++f) {
    EXPECT_EQ(Cell(forces, f, StandingsColumn::Gold).toLongLong(), totals[static_cast<std::size_t>(f)].gold);
    // Soldiers are read through the sort role, which checks the number behind the ordering instead
    // of the shown text.
    EXPECT_EQ(Cell(forces, f, StandingsColumn::Soldiers, desktop::kSortRole).toLongLong(),
              totals[static_cast<std::size_t>(f)].soldiers);
  }
  // Esc and F3 in the window itself, once the player has gone over to it.
  QTest::keyClick(&s(), Qt::Key_Escape);
  EXPECT_FALSE(s().isVisible());
  Key(Qt::Key_F3);
  ASSERT_TRUE(s().isVisible());
  QTest::keyClick(&s(), Qt::Key_F3);
  EXPECT_FALSE(s().isVisible());
  Key(Qt::Key_F3);
  // Both presses go to the game's window, so this one closes what the press before it opened.
  Key(Qt::Key_F3);
  EXPECT_FALSE(s().isVisible()) << "F3 again in the game closes it";
  Key(Qt::Key_F3);
  Click(s().closeButton());
  EXPECT_FALSE(s().isVisible());
}

TEST_F(Standings, SortingBySoldiersOrdersTheCountries) {
  Key(Qt::Key_F3);
  QTableView& t = s().countries();
  g().s.country(13).soldiers = 9876;  // the most, by far
  // The soldiers were written straight into the state, so the table must take them in before it is
  // sorted.
  s().sync();
  t.sortByColumn(static_cast<int>(StandingsColumn::Soldiers), Qt::DescendingOrder);
  EXPECT_EQ(Cell(t, 0, StandingsColumn::Number).toInt(), 14);
  for (int row = 1; row < kCountries; ++row)
    EXPECT_GE(Cell(t, row - 1, StandingsColumn::Soldiers, desktop::kSortRole).toInt(),
              Cell(t, row, StandingsColumn::Soldiers, desktop::kSortRole).toInt())
        << row;
  // Sorting by number puts index 13 back on row 13, which shows that the figure moved with its
  // country.
  t.sortByColumn(static_cast<int>(StandingsColumn::Number), Qt::AscendingOrder);
  EXPECT_EQ(Cell(t, 13, StandingsColumn::Soldiers).toInt(), 9876);
}

TEST_F(Standings, FollowsTheGameWhileShown) {
  Key(Qt::Key_F3);
  g().s.country(2).gold = 4321;
  g().s.country(2).truceMonths = 3;
  game.refresh();
  QTableView& t = s().countries();
  // Gold and truce were set before the same refresh, so once the gold has arrived the truce can be
  // checked without another wait.
  ASSERT_TRUE(test::RunUntil([&] { return Cell(t, 2, StandingsColumn::Gold).toInt() == 4321; }));
  EXPECT_EQ(Cell(t, 2, StandingsColumn::Truce).toInt(), 3);
}

TEST_F(Standings, TheChartDrawsEachForcesLineForTheFigurePicked) {
  History h;
  // A copy, so the months made up below leave the running game's countries alone.
  GameState state = g().s;
  for (int m = 0; m < 3; ++m) {
    // The three passes give months 3, 4 and 5 of 1560; the division would carry into the next year
    // only from month 12 on.
    state.year = 1560 + (3 + m) / 12;
    state.month = (3 + m) % 12;
    state.country(0).soldiers += 1000;
    state.country(0).owner = 3;  // the first country changes hands once and for all
    h.note(state);
  }
  // The game gets its own copy, and `h` stays as the reference the points are compared with.
  g().history = h;
  Key(Qt::Key_F3);
  s().pages().setCurrentIndex(1);
  desktop::HistoryChart& chart = s().chart();
  for (int f = 0; f < desktop::kHistoryFigures; ++f) {
    SCOPED_TRACE(f);
    chart.figureBox().setCurrentIndex(f);
    for (int force = 0; force < kForces; ++force) {
      const QList<QPointF> points = chart.line(force).points();
      ASSERT_EQ(points.size(), 3);
      for (int m = 0; m < 3; ++m) {
        const HistoryMonth& month = h.months()[static_cast<std::size_t>(m)];
        const ForceTotals& t = month.forces[static_cast<std::size_t>(force)];
        // The order must match the entries of the figure box, because `f` indexes both.
        const long long figure[] = {t.countries, t.soldiers, t.gold, t.food};
        EXPECT_DOUBLE_EQ(points[m].x(), desktop::ChartTime(month.year, month.month));
        EXPECT_DOUBLE_EQ(points[m].y(), static_cast<double>(figure[f])) << force << " " << m;
      }
    }
  }
  // A month more while shown: the lines grow by it.
  state.month += 1;
  // Noted in the game's history and not in `h`: month 6 follows month 5, so each force's line
  // should go from three points to four.
  g().history.note(state);
  game.refresh();
  ASSERT_TRUE(test::RunUntil([&] { return chart.line(0).points().size() == 4; }));
}

}  // namespace
}  // namespace zolga
