#pragma once
// Which countries share a border.
#include <array>
#include <initializer_list>
#include <vector>

#include "model/World.h"

namespace zolga {

struct GameState;

// Neighbour indices of each country, ascending.
extern const std::array<std::vector<int>, kCountries> BorderTable;

// True when countries a and b border each other (indices out of range give false).
bool bordersOf(int a, int b);

// 1 when pickedCountry borders currentCountry, else 0. Reads only.
int IsAdjacent(const GameState& s);

}  // namespace zolga
