#include "ai/Neighbours.h"

#include "model/Borders.h"
#include "model/GameState.h"

namespace zolga {

TurnNeighbours ScanNeighbours(GameState& s) {
  TurnNeighbours n;
  const int force = s.current().owner;
  for (int j = 0; j < kCountries; ++j) {
    s.pickedCountry = j;
    if (IsAdjacent(s) == 1) {
      n.neighbourSoldiers[j] = s.country(j).soldiers;
      if (n.firstNeighbour < 0) n.firstNeighbour = j;
    } else {
      n.neighbourSoldiers[j] = -1;
    }
  }
  for (int j = 0; j < kCountries; ++j)
    if (n.neighbourSoldiers[j] >= 0 && s.country(j).owner != force) n.isFrontier = true;
  return n;
}

bool BordersOtherOwner(GameState& s, int v) {
  const int acting = s.currentCountry;
  s.currentCountry = v;
  bool found = false;
  for (int k = 0; k < kCountries && !found; ++k) {
    s.pickedCountry = k;
    found = IsAdjacent(s) == 1 && s.country(k).owner != s.country(v).owner;
  }
  s.currentCountry = acting;
  return found;
}

}  // namespace zolga
