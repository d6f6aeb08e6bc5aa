// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, in English: the plural forms and the house terms.
#include <gtest/gtest.h>

#include "base/Game.h"
#include "base/History.h"
#include "speech/CountrySpeech.h"
#include "speech/DialogSpeech.h"
#include "speech/HistorySpeech.h"
#include "support/Drive.h"

namespace zolga {
namespace {

// One row of the table: the state written into a country, and the whole sentence expected for it.
// `country` counts from 0, so 13 is told as "Country 14".
struct EnglishCountry {
  int country, king, soldiers, truce;
  const char* told;
};

TEST(EnglishSpeech, ACountryInTheHouseTermsWithItsPlurals) {
  test::TestGame t;
  test::StartNewGame(t, 0, 0, 0);
  const EnglishCountry cases[] = {
      {13, 0, 1800, 2, "Country 14, Gardin's force, ruled by the Nameless General, 1800 soldiers, truce 2 months, borders 2, 16, 18"},
      {0, 0, 1, 1, "Country 1, Gardin's force, ruled by the Nameless General, 1 soldier, truce 1 month, borders 2"},
  };
  // Both rows run on the same game, so each sets every field that its row varies; the borders told
  // come from the new game's own map.
  for (const EnglishCountry& c : cases) {
    Country& k = t.g.s.country(c.country);
    k.owner = 2;  // Gardin leads force 2
    k.king = c.king;
    k.soldiers = c.soldiers;
    k.truceMonths = c.truce;
    EXPECT_EQ(DescribeCountry(t.g.s, c.country, true), c.told);
  }
}

TEST(EnglishSpeech, ASlidersAmountInItsGoods) {
  QuantityDialog dlg;
  dlg.rows.assign(3, SliderRow{});
  // Food is held in tens: 30 of 2500 is told as 300 of 25000. The soldiers in row 2 are told as
  // they stand.
  dlg.rows[1].value = 30;
  dlg.rows[1].max = 2500;
  dlg.rows[2].value = 1;
  dlg.rows[2].max = 80;
  EXPECT_EQ(SliderAmount(dlg, DialogId::INPUT, 1), "Food 300 of 25000");
  // The amount chosen, not the most possible, decides between "soldier" and "soldiers".
  EXPECT_EQ(SliderAmount(dlg, DialogId::INPUT, 2), "1 soldier of 80");
  EXPECT_EQ(SliderName(DialogId::HEI, 0), "Soldiers to hire");
}

TEST(EnglishSpeech, TheChartsWordsWithTheMonthsChangedOverInTheirPlural) {
  test::TestGame t;
  test::StartNewGame(t, 0, 0, 0);
  // Two months held: one month of change, force 1 (Zambal's) up a country and 200 soldiers.
  HistoryMonth first{1560, 3, {}};
  first.forces[0] = ForceTotals{6, 11400, 500, 3000};
  HistoryMonth second{1560, 4, {}};
  // Against the first month gold falls by 50 and food stays, which covers the minus sign and "+0".
  second.forces[0] = ForceTotals{7, 11600, 450, 3000};
  History h;
  ASSERT_TRUE(h.append(first));
  ASSERT_TRUE(h.append(second));
  const std::string told = DescribeHistory(h, t.g.s);
  const std::string head =
      "As of Year 1560, month 5, with the change over the last 1 month. "
      "Zambal's force: countries 7 (+1), soldiers 11600 (+200), gold 450 (-50), food 3000 (+0). ";
  // Only the opening is compared, whatever follows it; a shorter text fails the comparison, since
  // substr(0, n) stops at the end.
  EXPECT_EQ(told.substr(0, head.size()), head);
}

}  // namespace
}  // namespace zolga
