// SPDX-License-Identifier: GPL-3.0-or-later
// The side windows (F2, F3) beside the game on a 1920 x 1200 screen: built when first
// asked for, closed by an Esc nothing else takes, the chronicle paged from the game's
// keyboard, and the standings as large as their tables.
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "WindowFixture.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsWindow.h"

namespace zolga::test {
namespace {

struct SideWindows : WindowFixture {
  void SetUp() override {
    WindowFixture::SetUp();
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
};

// How many widgets of type T the game's window holds.
template <class T>
int Built(const QWidget& w) {
  int n = 0;
  for (QWidget* c : w.findChildren<QWidget*>())
    if (dynamic_cast<T*>(c) != nullptr) ++n;
  return n;
}

TEST_F(SideWindows, AreBuiltOnlyWhenFirstAskedFor) {
  EXPECT_EQ(Built<desktop::ChronicleWindow>(w), 0);
  EXPECT_EQ(Built<desktop::StandingsWindow>(w), 0);
  Key(Qt::Key_F2);
  EXPECT_EQ(Built<desktop::ChronicleWindow>(w), 1);
  EXPECT_EQ(Built<desktop::StandingsWindow>(w), 0);
  Key(Qt::Key_F3);
  EXPECT_EQ(Built<desktop::StandingsWindow>(w), 1);
}

// Whether the process has Qt Charts mapped.
bool ChartsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

TEST_F(SideWindows, QtChartsIsLoadedOnlyWhenTheChartIsFirstShown) {
  if (ChartsLoaded()) GTEST_SKIP() << "an earlier test in this process showed the chart";
  Key(Qt::Key_F3);
  ASSERT_TRUE(game.standings().isVisible());
  EXPECT_FALSE(ChartsLoaded()) << "loaded with the table";
  game.standings().pages().setCurrentIndex(1);
  ASSERT_TRUE(RunUntil([&] { return game.standings().chart().scene() != nullptr; }));
  EXPECT_TRUE(ChartsLoaded());
  EXPECT_EQ(game.standings().chart().points(0).size(), static_cast<qsizetype>(g().history.months().size()));
}

// Keys typed in the game, then Esc: which side windows are still open, and where the game is.
struct EscapeCase {
  const char* name;
  std::vector<Qt::Key> before;
  bool chronicleOpen;
  bool standingsOpen;
  int phase;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

struct EscapeClosing : SideWindows, ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeClosing, ClosesTheSideWindowOpenedLastWhenNothingElseTakesIt) {
  const EscapeCase& c = GetParam();
  for (Qt::Key k : c.before) Key(k);
  Key(Qt::Key_Escape);
  EXPECT_EQ(game.chronicle().isVisible(), c.chronicleOpen);
  EXPECT_EQ(game.standings().isVisible(), c.standingsOpen);
  EXPECT_EQ(g().s.phase, c.phase);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeClosing,
    ::testing::Values(
        EscapeCase{"TheChronicleAtTheRulersPrompt", {Qt::Key_F2}, false, false, phase::Command},
        EscapeCase{"TheStandingsAtTheRulersPrompt", {Qt::Key_F3}, false, false, phase::Command},
        EscapeCase{"BothOpenTheStandingsLast", {Qt::Key_F2, Qt::Key_F3}, true, false, phase::Command},
        EscapeCase{"BothOpenTheChronicleLast", {Qt::Key_F3, Qt::Key_F2}, false, true, phase::Command},
        EscapeCase{"TwoEscapesCloseBoth", {Qt::Key_F2, Qt::Key_F3, Qt::Key_Escape}, false, false, phase::Command},
        // 情報 asks for a country on the map: Esc cancels the pick, as a right click.
        EscapeCase{"APickOnTheMapTakesIt", {Qt::Key_F2, Qt::Key_3}, true, false, phase::Command},
        // A digit half typed, and the pick, go.
        EscapeCase{"AHalfTypedNumberTakesIt", {Qt::Key_F2, Qt::Key_3, Qt::Key_1}, true, false, phase::Command}),
    [](const ::testing::TestParamInfo<EscapeCase>& p) { return std::string(p.param.name); });

TEST_F(SideWindows, PageKeysInTheGameScrollTheChronicle) {
  for (int i = 0; i < 300; ++i) g().chronicle.add(1560, 3, "entry " + std::to_string(i));
  Key(Qt::Key_F2);
  desktop::ChronicleWindow& c = game.chronicle();
  ASSERT_TRUE(c.isVisible());
  ASSERT_FALSE(c.isActiveWindow()) << "the game keeps the keyboard";
  QScrollBar& bar = *c.list().verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0);
  ASSERT_EQ(bar.value(), bar.maximum()) << "it opens at the newest";
  const int phaseBefore = g().s.phase;
  Key(Qt::Key_PageUp);
  EXPECT_EQ(bar.value(), bar.maximum() - bar.pageStep());
  Key(Qt::Key_Home);
  EXPECT_EQ(bar.value(), 0);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(bar.value(), bar.pageStep());
  Key(Qt::Key_End);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(g().s.phase, phaseBefore) << "the game saw none of them";
  Key(Qt::Key_F2);
  Key(Qt::Key_Home);
  EXPECT_EQ(bar.value(), bar.maximum()) << "a closed chronicle takes no keys";
}

// The standings at each zoom: every column, every country's row where the screen has the
// height (at 2x the twenty rows and the totals are taller than 1200 pixels), the totals
// at their own width, and the whole window on the screen.
struct SizeCase {
  int zoom;
  bool allRows;
};

class StandingsSize : public SideWindows, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(StandingsSize, ShowsEveryColumnAndTheRowsTheScreenHasRoomFor) {
  const int zoom = GetParam().zoom;
  desktop::StandingsWindow& s = game.standings();
  s.setZoom(zoom);
  Key(Qt::Key_F3);
  ASSERT_TRUE(s.isVisible());
  QTableView& countries = s.countries();
  const QRect screen = s.screen()->availableGeometry();
  if (GetParam().allRows) {
    const QRect last = countries.visualRect(countries.model()->index(kCountries - 1, 0));
    EXPECT_LE(last.bottom(), countries.viewport()->height()) << "the twentieth row is cut off";
    EXPECT_EQ(countries.verticalScrollBar()->maximum(), 0) << "a row is out of sight";
  } else {
    EXPECT_GT(s.frameGeometry().height(), screen.height() * 85 / 100) << "room left unused on the screen";
  }
  EXPECT_LE(countries.horizontalHeader()->length(), countries.viewport()->width()) << "a column is cut off";
  // Sized to the table: hardly wider than its columns, nothing like the whole screen.
  EXPECT_LT(s.width(), countries.horizontalHeader()->length() + 120 * zoom);
  EXPECT_LE(s.frameGeometry().height(), screen.height());
  QTableView& forces = s.forces();
  EXPECT_LE(forces.horizontalHeader()->length(), forces.viewport()->width()) << "a total is cut off";
  EXPECT_LT(forces.width(), countries.width() * 2 / 3) << "the totals take their own width";
  EXPECT_EQ(forces.verticalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, StandingsSize, ::testing::Values(SizeCase{1, true}, SizeCase{2, false}),
                         [](const ::testing::TestParamInfo<SizeCase>& p) {
                           return "x" + std::to_string(p.param.zoom);
                         });

}  // namespace
}  // namespace zolga::test
