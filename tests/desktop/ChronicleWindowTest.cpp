// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle window over a chronicle of its own: every row dated with its own entry's
// month, however the entries reach the window and after the oldest are dropped; long
// entries wrapped, not cut; and the ways to close it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "base/Chronicle.h"
#include "dialogs/ChronicleWindow.h"

namespace zolga {
namespace {

// Entries given to the chronicle, then shown by the window, look by look.
struct Look {
  int count;
  int month;
};
struct DatesCase {
  const char* name;
  std::vector<Look> looks;
};

void PrintTo(const DatesCase& c, std::ostream* os) { *os << c.name; }

class ChronicleDates : public ::testing::TestWithParam<DatesCase> {};

TEST_P(ChronicleDates, EveryRowShowsItsOwnEntrysMonth) {
  Chronicle chronicle;
  desktop::ChronicleWindow window(chronicle, nullptr);
  int n = 0;
  for (const Look& look : GetParam().looks) {
    for (int i = 0; i < look.count; ++i) chronicle.add(1560, look.month, "entry " + std::to_string(n++));
    window.sync();
  }
  ASSERT_EQ(static_cast<std::size_t>(window.rows()), chronicle.entries().size());
  for (int i = 0; i < window.rows(); ++i) {
    const ChronicleEntry& e = chronicle.entries()[static_cast<std::size_t>(i)];
    // The calendar's own words for the month: 1560年N月, N counted from 1.
    const QString month = QStringLiteral("1560年%1月").arg(e.month + 1);
    ASSERT_EQ(window.textAt(i), QString::fromStdString(e.text)) << "row " << i;
    ASSERT_EQ(window.shownDateAt(i), month) << "row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ChronicleDates,
    ::testing::Values(DatesCase{"OneMonthAtOnce", {{3, 3}}}, DatesCase{"OneMonthOverTwoLooks", {{2, 3}, {2, 3}}},
                      DatesCase{"ANewMonthInTheSecondLook", {{2, 3}, {2, 4}}},
                      // The oldest rows go; the row now on top shares their month.
                      DatesCase{"TrimmedWithinAMonth", {{Chronicle::kKept, 3}, {5, 3}}},
                      DatesCase{"TrimmedPastAMonth", {{2, 2}, {Chronicle::kKept - 2, 3}, {4, 3}}},
                      DatesCase{"AllDroppedAtOnce", {{10, 2}, {Chronicle::kKept + 3, 3}}}),
    [](const ::testing::TestParamInfo<DatesCase>& p) { return std::string(p.param.name); });

TEST(ChronicleWindow, ALongEntryWrapsWithinTheWindow) {
  Chronicle chronicle;
  std::string harvest = "The harvest brought in food:";
  for (int c = 1; c <= 20; ++c) harvest += " Country " + std::to_string(c) + " +99999,";
  chronicle.add(1560, 6, "short");
  chronicle.add(1560, 6, harvest);
  desktop::ChronicleWindow window(chronicle, nullptr);
  window.show();
  window.sync();
  QTableWidget& list = window.list();
  const int line = QFontMetrics(list.font()).height();
  const QRect text = list.visualItemRect(list.item(1, 1));
  EXPECT_GE(text.height(), 3 * line) << "the long entry keeps to one cut line";
  EXPECT_LT(list.visualItemRect(list.item(0, 1)).height(), 2 * line);
  EXPECT_LE(text.right(), list.viewport()->width()) << "the entry runs past the window";
  // The date column is as wide as a date needs, the rest is the text's.
  EXPECT_LT(list.columnWidth(0), list.viewport()->width() / 3);
}

TEST(ChronicleWindow, ItsButtonAndEscapeCloseIt) {
  Chronicle chronicle;
  desktop::ChronicleWindow window(chronicle, nullptr);
  for (const bool byButton : {true, false}) {
    window.toggle();
    ASSERT_TRUE(window.isVisible());
    if (byButton) {
      QTest::mouseClick(&window.closeButton(), Qt::LeftButton);
    } else {
      QTest::keyClick(&window, Qt::Key_Escape);
    }
    EXPECT_FALSE(window.isVisible()) << (byButton ? "the Close button" : "Escape");
  }
}

}  // namespace
}  // namespace zolga
