// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a country's turn: the map redrawn, the next country, and after the
// twentieth the calendar steps.

namespace zolga {

struct Game;

void AdvanceTurn(Game& g);
// The map drawing followed by the end-of-game check.
void RefreshMap(Game& g);
// The calendar steps after the twentieth country: month, harvest, tax, year.
void MonthEnd(Game& g);

}  // namespace zolga
