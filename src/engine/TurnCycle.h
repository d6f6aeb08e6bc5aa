#pragma once
// Every month each country takes one turn, in index order.

namespace zolga {

struct Game;

void CountryTurn(Game& g);
void AdvanceTurn(Game& g);
// The map drawing followed by the end-of-game check.
void RefreshMap(Game& g);
// The calendar steps after the twentieth country: month, harvest, tax, year.
void MonthEnd(Game& g);

}  // namespace zolga
