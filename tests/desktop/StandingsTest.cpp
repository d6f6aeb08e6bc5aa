// SPDX-License-Identifier: GPL-3.0-or-later
// F3: the standings' tables and the chart of the history, in the real window.
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <set>
#include <vector>

#include "WindowFixture.h"
#include "base/History.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsModel.h"
#include "dialogs/StandingsWindow.h"

namespace zolga {
namespace {

using desktop::HistoryFigure;
using desktop::StandingsColumn;

// Checks the standings' tables, the text they give a screen reader and the chart of the history
// against the state they are drawn from. The window tests start a new game, wait for the command
// phase, open the standings with F3 and read cells through the view's own model; the model tests
// fill a bare GameState and need no window. Some tests write figures straight into the running
// game, so sync() or refresh() has to come before the tables or the chart are expected to show
// them. Where the chart needs known months, a History made by hand is put in the game before the
// chart's page is opened.
struct Standings : test::WindowFixture {
  void SetUp() override {
    WindowFixture::SetUp();
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
  desktop::StandingsWindow& s() { return game.standings(); }
  // The row counts as the view shows it, because the view's own model is asked: after a sort, row
  // 0 is the top row and no longer country 0. Percentages have to be compared as text, since
  // toInt() on "45%" gives 0.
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
    // Countries are indexed from 0 and numbered from 1, so row 0 shows 1.
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Number).toInt(), i + 1);
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Soldiers).toInt(), c.soldiers) << i;
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Development).toString(), QStringLiteral("%1%").arg(c.development));
    EXPECT_EQ(Cell(countries, i, StandingsColumn::Force, Qt::DecorationRole).value<QColor>(),
              QColor::fromRgb(forceColour(c.owner)))
        << "the force in its map colour";
  }
  QTableView& forces = s().forces();
  ASSERT_EQ(forces.model()->rowCount(), kForces);
  // The expected sums come from TakeTotals on the same state, so this checks that the table shows
  // those totals, not that the adding is right.
  const auto totals = TakeTotals(g().s);
  for (int f = 0; f < kForces; ++f) {
    EXPECT_EQ(Cell(forces, f, StandingsColumn::Gold).toLongLong(), totals[static_cast<std::size_t>(f)].gold);
    // Soldiers are read by the sort role and gold as displayed, so both ways of asking a force's
    // row are covered.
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
  // The window is closed at this point: the first press opens it and the second has to close it.
  Key(Qt::Key_F3);
  Key(Qt::Key_F3);
  EXPECT_FALSE(s().isVisible()) << "F3 again in the game closes it";
  Key(Qt::Key_F3);
  Click(s().closeButton());
  EXPECT_FALSE(s().isVisible());
}

// A cell as shown, for a country row and for a force row.
struct ShownCase {
  StandingsColumn column;
  const char* country;  // country 3 with the figures below
  const char* force;    // a force row: no king, no percentages, no truce of its own
};

// Every country force 3's but the third, force 0's alone, whose figures are these.
Country& LoneCountry(GameState& s) {
  // With one country to its name, force 0's totals are that country's own figures, so 1234 gold is
  // expected both in the country's row and in the force's.
  for (Country& c : s.countries) c.owner = 3;
  Country& c = s.country(2);
  c.owner = 0;
  c.king = 0;
  c.gold = 1234;
  c.food = 56789;
  c.development = 45;
  // Zero is a value here and must show as "0%", while the zero truce below must show as a blank
  // cell.
  c.publicOrder = 0;
  c.soldiers = 700;
  c.training = 31;
  c.truceMonths = 0;
  // The reference points into the caller's state, so a test can change the country afterwards, as
  // with truceMonths.
  return c;
}

TEST(StandingsModel, ShowsEachFigureInItsUnitAndNoValueAsBlank) {
  GameState s;
  Country& c = LoneCountry(s);
  // In a force's row the Number column counts the countries held: force 0 shows 1 because it has
  // one, while country index 2 shows its number, 3.
  const ShownCase cases[] = {
      {StandingsColumn::Number, "3", "1"},       {StandingsColumn::Gold, "1234", "1234"},
      {StandingsColumn::Food, "56789", "56789"}, {StandingsColumn::Development, "45%", ""},
      {StandingsColumn::PublicOrder, "0%", ""},  {StandingsColumn::Soldiers, "700", "700"},
      {StandingsColumn::Training, "31%", ""},    {StandingsColumn::Truce, "", ""},
      {StandingsColumn::King, "", ""},
  };
  desktop::StandingsModel countries(s, desktop::StandingsModel::Rows::Countries);
  desktop::StandingsModel forces(s, desktop::StandingsModel::Rows::Forces);
  for (const ShownCase& k : cases) {
    const int col = static_cast<int>(k.column);
    // The country's king is left out, so the empty country text in the King case expects nothing;
    // the force's blank king is still checked below.
    if (k.column != StandingsColumn::King) {
      EXPECT_EQ(countries.data(countries.index(2, col), Qt::DisplayRole).toString(), QString::fromUtf8(k.country))
          << col;
    }
    EXPECT_EQ(forces.data(forces.index(0, col), Qt::DisplayRole).toString(), QString::fromUtf8(k.force)) << col;
  }
  // A truce is shown in months while it lasts.
  c.truceMonths = 2;
  countries.follow();
  EXPECT_EQ(countries.data(countries.index(2, static_cast<int>(StandingsColumn::Truce)), Qt::DisplayRole).toString(),
            QStringLiteral("2"));
}

TEST(StandingsModel, AReaderHearsEachRowWholeInItsFirstCell) {
  GameState s;
  // Force 0 is read out under hero 1's name, and king 5 under hero 5's.
  s.hero(1).name = "ザンバル";
  s.hero(5).name = "ロウ";
  Country& c = LoneCountry(s);
  c.king = 5;
  c.truceMonths = 2;
  desktop::StandingsModel countries(s, desktop::StandingsModel::Rows::Countries);
  desktop::StandingsModel forces(s, desktop::StandingsModel::Rows::Forces);
  // An empty string means the model gave no text of its own for this role; Qt's accessibility then
  // falls back on the displayed text, so the whole row is not repeated at each cell.
  const auto reader = [](desktop::StandingsModel& m, int row, StandingsColumn col) {
    return m.data(m.index(row, static_cast<int>(col)), Qt::AccessibleTextRole).toString();
  };
  EXPECT_EQ(reader(countries, 2, StandingsColumn::Number),
            "国：3、勢力：ザンバル、国王：ロウ、金：1234、食糧：56789、土地開発度：45%、治安度：0%、兵士：700、"
            "兵士訓練度：31%、停戦：2");
  // A force's row: what it shows, its blank cells left out.
  EXPECT_EQ(reader(forces, 0, StandingsColumn::Number), "国の数：1、勢力：ザンバル、金：1234、食糧：56789、兵士：700");
  // Across the row each cell is read as it shows.
  EXPECT_EQ(reader(countries, 2, StandingsColumn::Gold), "");
}

TEST_F(Standings, EachForcesLineHasItsOwnDashesAndMarkerShape) {
  Key(Qt::Key_F3);
  s().pages().setCurrentIndex(1);
  desktop::HistoryChart& chart = s().chart();
  ASSERT_NE(chart.scene(), nullptr) << "the chart's module was not loaded";
  // A style used twice is stored once, so a shared style leaves the set smaller than kForces.
  std::set<int> styles;
  std::vector<QImage> shapes;
  for (int force = 0; force < kForces; ++force) {
    const Qt::PenStyle style = chart.penStyle(force);
    EXPECT_NE(style, Qt::NoPen) << force;
    styles.insert(static_cast<int>(style));
    const QImage marker = chart.marker(force);
    ASSERT_FALSE(marker.isNull()) << force;
    // The shape alone, without its colour: where the marker covers the picture.
    shapes.push_back(marker.convertToFormat(QImage::Format_Alpha8));
  }
  EXPECT_EQ(styles.size(), static_cast<std::size_t>(kForces)) << "two lines share their dashes";
  for (int a = 0; a < kForces; ++a)
    for (int b = a + 1; b < kForces; ++b) EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b << " share a marker's shape";
}

TEST_F(Standings, SortingBySoldiersOrdersTheCountries) {
  Key(Qt::Key_F3);
  QTableView& t = s().countries();
  g().s.country(13).soldiers = 9876;  // the most, by far
  // The soldiers were changed behind the window's back; the tables must take them up before the
  // sort, or the order would rest on the old figure.
  s().sync();
  t.sortByColumn(static_cast<int>(StandingsColumn::Soldiers), Qt::DescendingOrder);
  EXPECT_EQ(Cell(t, 0, StandingsColumn::Number).toInt(), 14);
  for (int row = 1; row < kCountries; ++row)
    EXPECT_GE(Cell(t, row - 1, StandingsColumn::Soldiers, desktop::kSortRole).toInt(),
              Cell(t, row, StandingsColumn::Soldiers, desktop::kSortRole).toInt())
        << row;
  // Back in number order, row 13 is country 14 again and must have brought its soldiers along.
  t.sortByColumn(static_cast<int>(StandingsColumn::Number), Qt::AscendingOrder);
  EXPECT_EQ(Cell(t, 13, StandingsColumn::Soldiers).toInt(), 9876);
}

TEST_F(Standings, FollowsTheGameWhileShown) {
  Key(Qt::Key_F3);
  g().s.country(2).gold = 4321;
  g().s.country(2).truceMonths = 3;
  game.refresh();
  QTableView& t = s().countries();
  // The table may follow only once events have run, hence the wait. The truce was written before
  // the same refresh, so it can be read straight after.
  ASSERT_TRUE(test::RunUntil([&] { return Cell(t, 2, StandingsColumn::Gold).toInt() == 4321; }));
  EXPECT_EQ(Cell(t, 2, StandingsColumn::Truce).toInt(), 3);
}

TEST_F(Standings, TheChartDrawsEachForcesLineForTheFigurePicked) {
  History h;
  // A copy, so making up months does not alter the running game.
  GameState state = g().s;
  for (int m = 0; m < 3; ++m) {
    state.year = 1560 + (3 + m) / 12;
    state.month = (3 + m) % 12;
    // The soldiers grow by 1000 each month, so a line that repeated one month's figure would be
    // caught.
    state.country(0).soldiers += 1000;
    state.country(0).owner = 3;  // the first country changes hands once and for all
    h.note(state);
  }
  g().history = h;
  Key(Qt::Key_F3);
  s().pages().setCurrentIndex(1);
  desktop::HistoryChart& chart = s().chart();
  for (int f = 0; f < desktop::kHistoryFigures; ++f) {
    SCOPED_TRACE(f);
    chart.figureBox().setCurrentIndex(f);
    for (int force = 0; force < kForces; ++force) {
      const QList<QPointF> points = chart.points(force);
      ASSERT_EQ(points.size(), 3);
      for (int m = 0; m < 3; ++m) {
        const HistoryMonth& month = h.months()[static_cast<std::size_t>(m)];
        const ForceTotals& t = month.forces[static_cast<std::size_t>(force)];
        // The order must match the entries of the figure box, since f indexes both: 0 countries, 1
        // soldiers, 2 gold, 3 food.
        const long long figure[] = {t.countries, t.soldiers, t.gold, t.food};
        EXPECT_DOUBLE_EQ(points[m].x(), desktop::ChartTime(month.year, month.month));
        EXPECT_DOUBLE_EQ(points[m].y(), static_cast<double>(figure[f])) << force << " " << m;
      }
    }
  }
  // A month more while shown: the lines grow by it.
  state.month += 1;
  // The month goes into the game's own history; h keeps its three and is no longer compared.
  g().history.note(state);
  game.refresh();
  ASSERT_TRUE(test::RunUntil([&] { return chart.points(0).size() == 4; }));
}

// A new game's one month, and a long history's first and last: every mark stands off the
// axes, half a month inside the time axis at least.
TEST_F(Standings, EveryMonthsMarkStandsInsideTheTimeAxis) {
  for (const int months : {1, 30}) {
    SCOPED_TRACE(months);
    History h;
    GameState state = g().s;
    for (int m = 0; m < months; ++m) {
      // Months run from 0 to 11 and carry into the year: m = 9 gives 1561, month 0, and m = 29
      // gives 1562, month 8.
      state.year = 1560 + (3 + m) / 12;
      state.month = (3 + m) % 12;
      h.note(state);
    }
    g().history = h;
    Key(Qt::Key_F3);
    s().pages().setCurrentIndex(1);
    desktop::HistoryChart& chart = s().chart();
    // A combo box signals only a change of index, so going by way of 1 has figure 0 picked afresh
    // even if it was already chosen.
    chart.figureBox().setCurrentIndex(1);
    chart.figureBox().setCurrentIndex(0);
    const auto [first, end] = chart.xRange();
    const QList<QPointF> points = chart.points(0);
    ASSERT_EQ(points.size(), months);
    // One year is 1 on this axis, so half a month is 1/24, about 0.042; the 1e-9 allows for
    // rounding.
    EXPECT_GE(points.front().x() - first, 1.0 / 24 - 1e-9);
    EXPECT_GE(end - points.back().x(), 1.0 / 24 - 1e-9);
    // Closes the window, so that F3 in the next round opens it.
    Key(Qt::Key_F3);
  }
}

// The figures the chart's labels show: every label that is a whole number.
std::vector<double> NumberLabels(desktop::HistoryChart& chart) {
  static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
  std::vector<double> numbers;
  // No scene yet gives an empty list, which lets a waiting loop call this before the chart is
  // there.
  if (chart.scene() == nullptr) return numbers;
  // The axes are not told apart: a time label that is a bare whole number would count too.
  for (QGraphicsItem* item : chart.scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
      if (const QString t = text->toPlainText(); whole.match(t).hasMatch()) numbers.push_back(t.toDouble());
  return numbers;
}

TEST_F(Standings, TheChartsLabelsReadFiguresPastWhatAnIntHolds) {
  // Every country the first force's, each with two thousand million gold: 4 x 10^10 in all.
  GameState state = g().s;
  // Twenty countries make 40,000,000,000, while a 32-bit int ends at 2,147,483,647; each country's
  // own gold still fits.
  for (Country& c : state.countries) {
    c.owner = 0;
    c.gold = 2'000'000'000;
  }
  History h;
  for (int m = 0; m < 3; ++m) {
    state.month = 3 + m;
    h.note(state);
  }
  g().history = h;
  Key(Qt::Key_F3);
  s().pages().setCurrentIndex(1);
  desktop::HistoryChart& chart = s().chart();
  chart.figureBox().setCurrentIndex(static_cast<int>(HistoryFigure::Gold));
  // Kept outside the loop's lambda, so the labels that ended the wait are the ones checked for a
  // minus sign.
  std::vector<double> labels;
  ASSERT_TRUE(test::RunUntil([&] {
    labels = NumberLabels(chart);
    return std::any_of(labels.begin(), labels.end(), [](double v) { return v >= 4e10; });
  })) << "no label reaches the top figure";
  for (double v : labels) EXPECT_GE(v, 0) << "a negative label";
}

}  // namespace
}  // namespace zolga
