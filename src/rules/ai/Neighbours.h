// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a computer country sees of its borders at the start of its turn.
#include <array>

#include "model/World.h"

namespace zolga {

struct GameState;

struct TurnNeighbours {
  // Soldiers of each bordering country, -1 for every other index (the acting country too).
  std::array<int, kCountries> neighbourSoldiers{};
  int firstNeighbour = -1;  // lowest bordering index; every country has one
  bool isFrontier = false;  // some neighbour belongs to another force
};

// The borders of country `acting`, tested against every index.
TurnNeighbours ScanNeighbours(const GameState& s, int acting);

// True when country v borders a country of another owner than v.
bool BordersOtherOwner(const GameState& s, int v);

}  // namespace zolga
