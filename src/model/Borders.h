// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which countries share a border.
#include <array>
#include <initializer_list>
#include <vector>

#include "model/World.h"

namespace zolga {

// Neighbour indices of each country, ascending.
extern const std::array<std::vector<int>, kCountries> BorderTable;

// True when countries a and b border each other (indices out of range give false).
bool bordersOf(int a, int b);

}  // namespace zolga
