// SPDX-License-Identifier: GPL-3.0-or-later
// The standings' percentages in each language's typography: French sets a no-break space
// before the sign, the others none.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialogs/StandingsModel.h"
#include "model/GameState.h"

#ifndef ZOLGA_TEST_LANGUAGE
#define ZOLGA_TEST_LANGUAGE "en"
#endif

namespace zolga {
namespace {

TEST(StandingsPercent, IsWrittenAsTheLanguageWritesIt) {
  const std::map<std::string, QString> written = {
      {"en", QStringLiteral("45%")},    {"zh_CN", QStringLiteral("45%")}, {"zh_TW", QStringLiteral("45%")},
      {"ko", QStringLiteral("45%")},    {"de", QStringLiteral("45%")},    {"fr", QStringLiteral("45\u00A0%")},
  };
  GameState s;
  s.country(2).development = 45;
  desktop::StandingsModel countries(s, desktop::StandingsModel::Rows::Countries);
  const QModelIndex cell = countries.index(2, static_cast<int>(desktop::StandingsColumn::Development));
  EXPECT_EQ(countries.data(cell, Qt::DisplayRole).toString(), written.at(ZOLGA_TEST_LANGUAGE));
}

}  // namespace
}  // namespace zolga
