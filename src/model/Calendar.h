// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar as the player's aids write it.
#include <string>

#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

// The 0-based month that opens with the harvest (the seventh), and the months of a year:
// the year ends, with the tax, when the month reaches twelve.
constexpr int kHarvestMonth = 6;
constexpr int kMonthsPerYear = 12;

// "1560年4月" for year 1560 and the 0-based month 3.
inline std::string CalendarText(int year, int month) {
  // TRANSLATORS: a date of the game in the chronicle and the slots' hints: the year
  // (%1$s) and the month, 1 to 12 (%2$s).
  return Format(Tr("%1$s年%2$s月"), {std::to_string(year), std::to_string(month + 1)});
}

}  // namespace zolga
