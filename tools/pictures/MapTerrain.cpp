// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "Noise.h"
#include "model/Borders.h"
#include "model/World.h"

namespace pictures {

namespace {

using zolga::kMapHeight;
using zolga::kMapWidth;

struct Vec {
  double x;
  double y;
};

Vec markerCentre(int country) {
  return {zolga::MarkerTable[country].x + 4.0, zolga::MarkerTable[country].y + 4.0};
}

double distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

double segmentDistance(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return distance(p, {a.x + t * dx, a.y + t * dy});
}

// Distance to the nearest road between two neighbouring countries.
double roadDistance(Vec p) {
  double best = 1e9;
  for (int a = 0; a < zolga::kCountries; ++a)
    for (int b : zolga::BorderTable[a])
      if (a < b) best = std::min(best, segmentDistance(p, markerCentre(a), markerCentre(b)));
  return best;
}

struct Islet {
  Vec centre;
  double radius;
};

// Small islands in the open water, clear of the coast.
constexpr Islet kIslets[] = {
    {{300.0, 118.0}, 7.0}, {{292.0, 134.0}, 4.0}, {{245.0, 205.0}, 8.0},
    {{14.0, 108.0}, 4.5},  {{98.0, 16.0}, 4.0},   {{290.0, 212.0}, 5.0},
};

// How far the land reaches around a marker whatever the noise does: room for
// the square, its number and a margin of fields.
constexpr double kMarkerLand = 17.0;

// The hover label sits over the map's top right corner; open sea there keeps
// its white text readable.
double labelCornerPenalty(int x, int y) {
  const double fx = std::clamp((x - 208) / 14.0, 0.0, 1.0);
  const double fy = std::clamp((32 - y) / 8.0, 0.0, 1.0);
  return 0.9 * fx * fy;
}

double landLevel(int x, int y) {
  const Vec p{x + 0.5, y + 0.5};
  // Warping the plane before measuring bends the coast into capes and bays.
  const Vec warped{p.x + 30.0 * fractalNoise(x / 70.0, y / 70.0, 3, 5u),
                   p.y + 30.0 * fractalNoise(x / 70.0, y / 70.0, 3, 7u)};
  double level = 1.0 - roadDistance(warped) / 25.0;
  level += 0.55 * fractalNoise(x / 42.0, y / 42.0, 6, 11u);
  level += 0.24 * fractalNoise(x / 10.0, y / 10.0, 3, 17u);
  const int edge = std::min({x, y, kMapWidth - 1 - x, kMapHeight - 1 - y});
  if (edge < 20) level -= 0.9 * (20 - edge) / 20.0;
  level -= labelCornerPenalty(x, y);
  for (int c = 0; c < zolga::kCountries; ++c) {
    const double d = distance(p, markerCentre(c));
    if (d < kMarkerLand) level = std::max(level, 0.3 * (1.0 - d / kMarkerLand));
  }
  for (const Islet& islet : kIslets) {
    const double d = distance(p, islet.centre);
    if (d < islet.radius * 2.0)
      level = std::max(level, 1.0 - d / islet.radius + 0.6 * fractalNoise(x / 5.0, y / 5.0, 3, 13u));
  }
  return level;
}

// Chessboard steps from each pixel to the nearest pixel of the other kind.
std::vector<int> stepsToShore(const Terrain& t) {
  std::vector<int> steps(t.level.size(), -1);
  std::deque<int> queue;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      bool border = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < t.width && ny < t.height &&
              t.isLand(nx, ny) != t.isLand(x, y))
            border = true;
        }
      if (border) {
        steps[t.index(x, y)] = 1;
        queue.push_back(t.index(x, y));
      }
    }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % t.width;
    const int y = i / t.width;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= t.width || ny >= t.height) continue;
        const int j = t.index(nx, ny);
        if (steps[j] >= 0 || t.isLand(nx, ny) != t.isLand(x, y)) continue;
        steps[j] = steps[i] + 1;
        queue.push_back(j);
      }
  }
  for (int& s : steps)
    if (s < 0) s = 99;  // a whole map of one kind; never on this island
  return steps;
}

double groundHeight(const Terrain& t, int x, int y) {
  const double inland = std::min(1.0, t.shoreSteps[t.index(x, y)] / 24.0);
  double ridge = 1.0 - std::abs(fractalNoise(x / 52.0, y / 52.0, 5, 23u));
  ridge = ridge * ridge * ridge;
  const double roll = 0.12 * fractalNoise(x / 11.0, y / 11.0, 3, 29u);
  return std::clamp(inland * (0.3 + 0.75 * ridge) + roll * inland, 0.0, 1.0);
}

bool nearMarker(int x, int y, int margin) {
  for (const zolga::MarkerPos& m : zolga::MarkerTable)
    if (x >= m.x - 2 - margin && x <= m.x + 10 + margin && y >= m.y - 2 - margin &&
        y <= m.y + 10 + margin)
      return true;
  return false;
}

// How far water still has to run: the distance to the sea, smoothed, raised
// in a cone round every marker so rivers bend away from the squares.
std::vector<double> flowField(const Terrain& t) {
  std::vector<double> field(t.level.size());
  for (int i = 0; i < static_cast<int>(field.size()); ++i)
    field[i] = t.level[i] > 0.0 ? t.shoreSteps[i] : -t.shoreSteps[i];
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<double> next(field.size());
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) {
        double sum = 0.0;
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= t.width || ny >= t.height) continue;
            sum += field[t.index(nx, ny)];
            ++n;
          }
        next[t.index(x, y)] = sum / n;
      }
    field.swap(next);
  }
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      for (int c = 0; c < zolga::kCountries; ++c) {
        const double d = distance({x + 0.5, y + 0.5}, markerCentre(c));
        if (d < 16.0) field[t.index(x, y)] += 12.0 * (1.0 - d / 16.0);
      }
  return field;
}

double sample(const Terrain& t, const std::vector<double>& field, double x, double y) {
  const int ix = std::clamp(static_cast<int>(x), 0, t.width - 1);
  const int iy = std::clamp(static_cast<int>(y), 0, t.height - 1);
  return field[t.index(ix, iy)];
}

// A river runs down the flow field to the coast, swinging from side to side
// as the noise turns it.
void runRiver(Terrain& t, const std::vector<double>& flow, Vec at, std::uint32_t seed) {
  Vec lastCheck = at;
  for (int step = 0; step < 900; ++step) {
    if (step % 40 == 39) {
      // Caught in a hollow: the water gathers in a pond.
      if (distance(at, lastCheck) < 4.0) {
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const int px = static_cast<int>(at.x) + dx;
            const int py = static_cast<int>(at.y) + dy;
            if (std::abs(dx) + std::abs(dy) <= 3 && px >= 0 && py >= 0 && px < t.width &&
                py < t.height && t.isLand(px, py) && !nearMarker(px, py, 1))
              t.freshWater[t.index(px, py)] = true;
          }
        return;
      }
      lastCheck = at;
    }
    const int ix = static_cast<int>(at.x);
    const int iy = static_cast<int>(at.y);
    if (ix < 1 || iy < 1 || ix >= t.width - 1 || iy >= t.height - 1) return;
    if (!t.isLand(ix, iy) || nearMarker(ix, iy, 1)) return;
    t.freshWater[t.index(ix, iy)] = true;
    const double gx = sample(t, flow, at.x + 2.0, at.y) - sample(t, flow, at.x - 2.0, at.y);
    const double gy = sample(t, flow, at.x, at.y + 2.0) - sample(t, flow, at.x, at.y - 2.0);
    const double turn = 1.0 * fractalNoise(step / 20.0, 0.5, 2, seed);
    const double downhill = std::atan2(-gy, -gx) + turn;
    at.x += 0.6 * std::cos(downhill);
    at.y += 0.6 * std::sin(downhill);
  }
}

// Springs on the highest ground, well apart from one another and from markers.
void carveRivers(Terrain& t) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(t.level.size()); ++i)
    if (t.level[i] > 0.0 && t.shoreSteps[i] >= 12) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return t.elevation[a] > t.elevation[b]; });
  std::vector<int> springs;
  for (int i : order) {
    const int x = i % t.width;
    const int y = i / t.width;
    if (nearMarker(x, y, 8)) continue;
    bool apart = true;
    for (int s : springs)
      if (std::hypot(x - s % t.width, y - s / t.width) < 50.0) apart = false;
    if (apart) springs.push_back(i);
    if (springs.size() == 6) break;
  }
  const std::vector<double> flow = flowField(t);
  std::uint32_t seed = 61u;
  for (int s : springs) runRiver(t, flow, {s % t.width + 0.5, s / t.width + 0.5}, seed++);
}

}  // namespace

Terrain shapeIsland() {
  Terrain t;
  t.width = kMapWidth;
  t.height = kMapHeight;
  t.level.resize(static_cast<std::size_t>(t.width * t.height));
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) t.level[t.index(x, y)] = landLevel(x, y);
  t.shoreSteps = stepsToShore(t);
  t.elevation.assign(t.level.size(), 0.0);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (t.isLand(x, y)) t.elevation[t.index(x, y)] = groundHeight(t, x, y);
  t.freshWater.assign(t.level.size(), false);
  carveRivers(t);
  return t;
}

}  // namespace pictures
