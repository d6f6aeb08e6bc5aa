// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow/Calendar.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "flow/Ending.h"
#include "model/Arithmetic.h"
#include "model/Calendar.h"
#include "view/MapView.h"

namespace zolga {

void RefreshMap(Game& g) {
  DrawMap(g);
  CheckGameEnd(g);
}

void MonthEnd(Game& g) {
  GameState& s = g.s;
  s.month += 1;
  if (s.month == kHarvestMonth) {
    for (Country& c : s.countries) {
      c.food = AtMost(c.food + Harvest(c), kCapGoldFood);
    }
  } else if (s.month == kMonthsPerYear) {
    for (Country& c : s.countries) {
      c.gold = AtMost(c.gold + Tax(c), kCapGoldFood);
    }
    // The stored month runs from 0, so reaching kMonthsPerYear means month 0 of the next year.
    s.year += 1;
    s.month = 0;
  }
}

void AdvanceTurn(Game& g) {
  GameState& s = g.s;
  RefreshMap(g);
  // CheckGameEnd, inside RefreshMap, may just have set Victory; going on would overwrite it with
  // NextTurn and lose the ending.
  if (s.phase == phase::Victory) return;
  s.currentCountry += 1;
  if (s.currentCountry == kCountries) {
    // Taken before MonthEnd changes gold and food, so that the income can be told against it; the
    // chronicle entry then carries the new date.
    const Stores before = TakeStores(s);
    MonthEnd(g);
    g.chronicle.addIncome(s.year, s.month, IncomeLine(before, s), IncomeSummary(before, s));
    RefreshMap(g);
    s.currentCountry = 0;
  }
  s.phase = phase::NextTurn;
}

}  // namespace zolga
