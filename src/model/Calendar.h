#pragma once
// The calendar as the player's aids write it.
#include <string>

#include "model/Translate.h"

namespace zolga {

// "1560年4月" for year 1560 and the 0-based month 3.
inline std::string CalendarText(int year, int month) {
  return Fill(Tr("%1年%2月"), {std::to_string(year), std::to_string(month + 1)});
}

}  // namespace zolga
