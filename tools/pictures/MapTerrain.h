// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The island under the markers: where the land lies, how high it rises and
// what grows on it, as fields over the 320 x 240 map.
#include <QImage>
#include <vector>

namespace pictures {

struct Terrain {
  int width = 0;
  int height = 0;
  // Positive on land, negative at sea; the coast is the zero line.
  std::vector<double> level;
  // Steps (8-neighbour) to the nearest pixel of the other kind: how far inland
  // a land pixel lies, how far offshore a sea pixel.
  std::vector<int> shoreSteps;
  // Ground height on land, 0 at the coast and about 1 on the highest peaks.
  std::vector<double> elevation;
  // Rivers and lakes carved into the land.
  std::vector<bool> freshWater;

  bool isLand(int x, int y) const { return level[index(x, y)] > 0.0; }
  int index(int x, int y) const { return y * width + x; }
};

// Shapes the island around the countries' markers and the roads between
// them, with islets offshore and rivers running from the hills to the sea.
Terrain shapeIsland();

// Paints the terrain: sea by depth, beaches, fields, forests, hills and
// mountains with light from the north-west.
QImage paintTerrain(const Terrain& terrain);

}  // namespace pictures
