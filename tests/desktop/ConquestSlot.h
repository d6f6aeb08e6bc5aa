// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slot's text laid by hand, in which the player's first move is a certain conquest, and
// a reader of one field of a slot's text.
#include <sstream>
#include <string>
#include <vector>

namespace zolga::test {

// A figure as every save writes it: a blank where the sign would be.
inline std::string SlotFigure(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// The slot loaded: force 0 (hero 1) at country 1's turn in the first month of 1560, the
// computers at their lowest level. Country 1 (5000 soldiers trained to 100) borders
// country 2, held by one soldier with nothing to hire more, so that the battle is won on
// its first day whatever the day's random term draws.
inline std::string CraftedSlot() {
  const auto line = [](const std::vector<long long>& fields) {
    std::string l;
    for (long long v : fields) l += (l.empty() ? "" : ",") + SlotFigure(v);
    return l + "\r\n";
  };
  std::string text = line({0, 1560, 0, 0, 0});
  for (int i = 0; i < 20; ++i) {
    if (i == 0) {
      text += line({0, 1000, 20000, 50, 50, 5000, 100, 1, 0});
    } else if (i == 1) {
      text += line({1, 0, 0, 0, 0, 1, 0, 0, 0});
    } else {
      const int king = i == 5 ? 2 : i == 10 ? 3 : i == 15 ? 4 : 0;
      text += line({i < 7 ? 1 : i < 14 ? 2 : 3, 500, 500, 20, 20, 800, 20, king, 0});
    }
  }
  for (int h = 0; h < 19; ++h) text += SlotFigure(0) + " \r\n";
  return text;
}

// Field `field` (from 0) of line `row` (from 0) of a slot's text.
inline long long Field(const std::string& slot, int row, int field) {
  std::istringstream in(slot);
  std::string l;
  for (int r = 0; r <= row; ++r)
    if (!std::getline(in, l)) return -1;
  std::istringstream fields(l);
  std::string f;
  for (int k = 0; k <= field; ++k)
    if (!std::getline(fields, f, ',')) return -1;
  return std::stoll(f);
}

}  // namespace zolga::test
