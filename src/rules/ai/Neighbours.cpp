// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Neighbours.h"

#include "model/Borders.h"
#include "model/GameState.h"

namespace zolga {

// Records the soldiers behind each border of a country and whether another owner holds any of
// those neighbours; BordersOtherOwner answers that second question alone for a given country.
TurnNeighbours ScanNeighbours(const GameState& s, int acting) {
  TurnNeighbours n;
  const int force = s.country(acting).owner;
  for (int j = 0; j < kCountries; ++j) {
    if (bordersOf(acting, j)) {
      n.neighbourSoldiers[j] = s.country(j).soldiers;
      if (n.firstNeighbour < 0) n.firstNeighbour = j;
    } else {
      n.neighbourSoldiers[j] = -1;
    }
  }
  // A neighbour with 0 soldiers still counts, as only -1 means no border.
  for (int j = 0; j < kCountries; ++j)
    if (n.neighbourSoldiers[j] >= 0 && s.country(j).owner != force) n.isFrontier = true;
  return n;
}

bool BordersOtherOwner(const GameState& s, int v) {
  for (int k = 0; k < kCountries; ++k)
    if (bordersOf(v, k) && s.country(k).owner != s.country(v).owner) return true;
  return false;
}

}  // namespace zolga
