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

// Tests every index against currentCountry through IsAdjacent, with the index in
// pickedCountry (which keeps the last index tested).
TurnNeighbours ScanNeighbours(GameState& s);

// True when country v borders a country of another owner than v. Puts v into
// currentCountry for the search (stopping at the first such country, which stays in
// pickedCountry) and puts the acting country back.
bool BordersOtherOwner(GameState& s, int v);

}  // namespace zolga
