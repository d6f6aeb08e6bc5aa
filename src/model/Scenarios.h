// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

#include "model/World.h"

namespace zolga {

struct GameState;

struct ScenarioCountry {
  int owner, gold, food, development, publicOrder, soldiers, training, king;
};

struct Scenario {
  std::string_view title;
  int year;
  int month;  // 0-based
  std::array<ScenarioCountry, kCountries> countries;
};

extern const std::array<Scenario, 4> Scenarios;

// Writes the calendar and the eight figures of every country from scenario n+1.
// Any other n writes nothing.
void SetUpScenario(GameState& s, int n);

}  // namespace zolga
