// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>

#include "MapTerrain.h"
#include "Noise.h"

namespace pictures {

namespace {

// Each kind of ground in three lights: shadow, plain, lit.
using Shades = std::array<QRgb, 3>;

constexpr Shades kSand = {qRgb(206, 180, 120), qRgb(226, 204, 146), qRgb(240, 224, 172)};
constexpr Shades kMeadow = {qRgb(72, 144, 56), qRgb(92, 168, 64), qRgb(124, 192, 80)};
constexpr Shades kUpland = {qRgb(96, 136, 56), qRgb(120, 156, 64), qRgb(152, 180, 84)};
constexpr Shades kForest = {qRgb(24, 80, 40), qRgb(36, 104, 48), qRgb(60, 132, 60)};
constexpr Shades kHills = {qRgb(112, 112, 64), qRgb(140, 136, 80), qRgb(172, 164, 104)};
constexpr Shades kMountain = {qRgb(104, 88, 72), qRgb(136, 116, 92), qRgb(172, 152, 124)};
constexpr Shades kPeak = {qRgb(150, 146, 150), qRgb(184, 180, 184), qRgb(220, 218, 222)};

// Sea from the surf outwards.
constexpr std::array<QRgb, 5> kSea = {qRgb(104, 188, 212), qRgb(72, 156, 204), qRgb(48, 120, 192),
                                      qRgb(36, 92, 172), qRgb(28, 68, 148)};
constexpr QRgb kFoam = qRgb(176, 224, 232);
constexpr QRgb kWave = qRgb(60, 108, 184);
constexpr QRgb kRiver = qRgb(64, 140, 208);

// Coordinates outside the map take the nearest edge pixel, so light() can look one step past the
// border.
double height(const Terrain& t, int x, int y) {
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  return t.elevation[t.index(x, y)];
}

// 0 shadow, 1 plain, 2 lit: ground that rises towards the south-east faces
// the light from the north-west.
int light(const Terrain& t, int x, int y, double steepness) {
  // The slope is measured across the diagonal through the pixel. A rise of 0.04 is lit at a
  // steepness of 0.03 but plain at 0.05.
  const double rise = height(t, x + 1, y + 1) - height(t, x - 1, y - 1);
  if (rise > steepness) return 2;
  if (rise < -steepness) return 0;
  return 1;
}

bool isForest(const Terrain& t, int x, int y) {
  if (!t.isLand(x, y) || t.shoreSteps[t.index(x, y)] < 3) return false;
  const double e = t.elevation[t.index(x, y)];
  const double wet = fractalNoise(x / 30.0, y / 30.0, 4, 41u);
  // The noise needed falls as the ground rises: 0.12 at elevation 0, 0.02 at 0.4. groundOf tests
  // for hills first, so between 0.56 and 0.62 the ground keeps its hill colour while paintTrees
  // can still set crowns on it.
  return e < 0.62 && wet > 0.12 - 0.25 * e;
}

// The first match wins, so the elevation limits must stay in falling order. The result refers to
// the shared constants themselves, which paintTerrain relies on when it compares addresses.
const Shades& groundOf(const Terrain& t, int x, int y) {
  const int i = t.index(x, y);
  const double e = t.elevation[i];
  const bool sandy = fractalNoise(x / 18.0, y / 18.0, 3, 43u) > -0.15;
  if (t.shoreSteps[i] <= 2 && sandy && e < 0.3) return kSand;
  if (e >= 0.9) return kPeak;
  if (e >= 0.74) return kMountain;
  if (e >= 0.56) return kHills;
  if (isForest(t, x, y)) return kForest;
  if (e >= 0.34) return kUpland;
  return kMeadow;
}

QRgb seaAt(const Terrain& t, int x, int y) {
  const int steps = t.shoreSteps[t.index(x, y)];
  if (steps == 1 && fractalNoise(x / 4.0, y / 4.0, 2, 47u) > 0.1) return kFoam;
  // Noise shifts the step count so the colour bands do not run parallel to the coast: 6 steps with
  // noise -0.2 give 5.4 and the second shade, where noise 0 would give the third.
  const double depth = steps + 3.0 * fractalNoise(x / 12.0, y / 12.0, 3, 53u);
  if (depth < 2.5) return kSea[0];
  if (depth < 5.5) return kSea[1];
  if (depth < 10.0) return kSea[2];
  if (depth < 17.0) return kSea[3];
  return kSea[4];
}

// Forest canopy: round crowns on a jittered grid, lit on the upper left.
void paintTrees(const Terrain& t, QImage& image) {
  Rng rng(0x7EE5u);
  for (int gy = 0; gy < t.height; gy += 3)
    for (int gx = (gy / 3) % 2 ? 1 : 0; gx < t.width; gx += 3) {
      // Both offsets are drawn before the tests below, so a skipped tree does not shift the draws
      // for later ones.
      const int x = gx + rng.range(0, 1);
      const int y = gy + rng.range(0, 1);
      // A crown reaches two pixels right and down; this keeps both the isForest lookups and the
      // setPixel calls on the map.
      if (x + 2 >= t.width || y + 2 >= t.height) continue;
      if (!isForest(t, x, y) || !isForest(t, x + 2, y + 2)) continue;
      image.setPixel(x, y, kForest[2]);
      image.setPixel(x + 1, y, kForest[1]);
      image.setPixel(x, y + 1, kForest[1]);
      image.setPixel(x + 1, y + 1, kForest[1]);
      image.setPixel(x + 2, y + 1, kForest[0]);
      image.setPixel(x + 1, y + 2, kForest[0]);
    }
}

// Short light strokes on the open sea.
void paintWaves(const Terrain& t, QImage& image) {
  Rng rng(0x3A7Eu);
  for (int k = 0; k < 90; ++k) {
    // The upper bound leaves room for all three pixels of the stroke. The loop makes 90 attempts,
    // and those too near land draw nothing.
    const int x = rng.range(0, t.width - 4);
    const int y = rng.range(0, t.height - 1);
    bool open = true;
    for (int dx = 0; dx < 3; ++dx)
      if (t.isLand(x + dx, y) || t.shoreSteps[t.index(x + dx, y)] < 9) open = false;
    if (!open) continue;
    for (int dx = 0; dx < 3; ++dx) image.setPixel(x + dx, y, kWave);
  }
}

}  // namespace

QImage paintTerrain(const Terrain& t) {
  QImage image(t.width, t.height, QImage::Format_RGB32);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      if (!t.isLand(x, y)) {
        image.setPixel(x, y, seaAt(t, x, y));
        continue;
      }
      const Shades& ground = groundOf(t, x, y);
      // Comparing addresses works only while groundOf returns a reference to the constant, not a
      // copy. Sand and meadow need a steeper slope before they show shading.
      const double steep = (&ground == &kMeadow || &ground == &kSand) ? 0.05 : 0.03;
      image.setPixel(x, y, ground[static_cast<std::size_t>(light(t, x, y, steep))]);
    }
  paintWaves(t, image);
  paintTrees(t, image);
  // Rivers go last because the tree crowns would otherwise cover them.
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (t.freshWater[t.index(x, y)]) image.setPixel(x, y, kRiver);
  return image;
}

}  // namespace pictures
