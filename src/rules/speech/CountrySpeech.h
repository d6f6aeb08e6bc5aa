// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader tells of the map: each country in one line, the facts the eyes read
// off its marker (number, owner, king, soldiers, truce) and the countries it borders.
#include <string>

namespace zolga {

struct GameState;

// "Country 14, Gardin's force, king the Nameless General, 1800 soldiers, truce 2 months,
// borders 2, 15, 17". `owned`: the map shows owners (a scenario is on it); at the title
// only the number and the borders are told. A truce is told only while it lasts.
std::string DescribeCountry(const GameState& s, int country, bool owned);

// A battle's panel: the attacker's and the defender's countries, kings and soldiers, and
// the day (1 to 10) of the battle under way.
std::string DescribeBattle(const GameState& s);

// The countries `country` borders, by their numbers: "2, 15, 17".
std::string BorderList(int country);

}  // namespace zolga
