// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LinePixels.h"
#include "MapTerrain.h"
#include "Pictures.h"
#include "PixelFont.h"
#include "model/Borders.h"
#include "model/World.h"

namespace pictures {

namespace {

using zolga::MarkerTable;

constexpr QRgb kInk = qRgb(0, 0, 0);
constexpr QRgb kMarkerFill = qRgb(255, 255, 255);
const QColor kNumberInk(255, 248, 216);
const QColor kNumberEdge(48, 28, 12);

// Pixels nothing else may touch: roads, squares and numbers already placed.
class Reserved {
 public:
  Reserved(int w, int h) : w_(w), h_(h), taken_(static_cast<std::size_t>(w * h), false) {}
  void take(int x, int y) {
    if (inside(x, y)) taken_[static_cast<std::size_t>(y * w_ + x)] = true;
  }
  void takeRect(int left, int top, int w, int h) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) take(x, y);
  }
  // True when the rectangle lies on the map and keeps one pixel clear of
  // everything taken.
  bool fitsClear(int left, int top, int w, int h) const {
    if (left < 0 || top < 0 || left + w > w_ || top + h > h_) return false;
    for (int y = top - 1; y <= top + h; ++y)
      for (int x = left - 1; x <= left + w; ++x)
        if (inside(x, y) && taken_[static_cast<std::size_t>(y * w_ + x)]) return false;
    return true;
  }

 private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  int w_;
  int h_;
  std::vector<bool> taken_;
};

// Every pixel of the straight 1-pixel road from a's centre to b's centre.
template <typename Plot>
void traceRoad(int a, int b, Plot plot) {
  ForEachLinePixel(MarkerTable[a].x + 4, MarkerTable[a].y + 4, MarkerTable[b].x + 4, MarkerTable[b].y + 4, plot);
}

struct Spot {
  int left;
  int top;
};

// Places around a square, nearest first: beside it on the right and left,
// then above and below, then at the corners.
std::vector<Spot> candidateSpots(int country, int w, int h) {
  const int x0 = MarkerTable[country].x - 2;
  const int y0 = MarkerTable[country].y - 2;
  const int x1 = MarkerTable[country].x + 10;
  const int y1 = MarkerTable[country].y + 10;
  const int midTop = y0 + (13 - h) / 2;
  const int midLeft = x0 + (13 - w) / 2;
  std::vector<Spot> spots;
  for (int shift : {0, -3, 3, -6, 6}) {
    spots.push_back({x1 + 2, midTop + shift});
    spots.push_back({x0 - 1 - w, midTop + shift});
  }
  for (int shift : {0, -3, 3, -5, 5}) {
    spots.push_back({midLeft + shift, y0 - 1 - h});
    spots.push_back({midLeft + shift, y1 + 2});
  }
  spots.push_back({x1 + 2, y0 - 1 - h});
  spots.push_back({x0 - 1 - w, y0 - 1 - h});
  spots.push_back({x1 + 2, y1 + 2});
  spots.push_back({x0 - 1 - w, y1 + 2});
  return spots;
}

bool allLand(const Terrain& t, Spot s, int w, int h) {
  for (int y = s.top; y < s.top + h; ++y)
    for (int x = s.left; x < s.left + w; ++x)
      if (!t.isLand(x, y)) return false;
  return true;
}

// The ruler panel covers the map's lower right corner for most of a game; a
// number there would be hidden.
bool underRulerPanel(Spot s, int w, int h) {
  const QRect panel(190, 160, 130, 80);
  return panel.intersects(QRect(s.left, s.top, w, h));
}

void placeNumbers(QImage& image, const Terrain& terrain, Reserved& reserved) {
  for (int c = 0; c < zolga::kCountries; ++c) {
    const std::string digits = std::to_string(c + 1);
    const QSize size = outlinedTextSize(digits);
    const int w = size.width();
    const int h = size.height();
    const std::vector<Spot> spots = candidateSpots(c, w, h);
    // The nearest free spot, preferring open view, then land.
    const Spot* chosen = nullptr;
    for (int pass = 0; pass < 4 && !chosen; ++pass)
      for (const Spot& s : spots) {
        if (!reserved.fitsClear(s.left, s.top, w, h)) continue;
        if (pass < 2 && underRulerPanel(s, w, h)) continue;
        if (pass % 2 == 0 && !allLand(terrain, s, w, h)) continue;
        chosen = &s;
        break;
      }
    if (!chosen) {
      // A map without a country's number must not ship.
      std::fprintf(stderr, "no room for the number of country %d\n", c + 1);
      std::exit(1);
    }
    drawOutlinedText(image, chosen->left, chosen->top, digits, kNumberInk, kNumberEdge);
    reserved.takeRect(chosen->left, chosen->top, w, h);
  }
}

}  // namespace

QImage drawMap() {
  const Terrain terrain = shapeIsland();
  QImage image = paintTerrain(terrain);
  Reserved reserved(image.width(), image.height());

  for (int a = 0; a < zolga::kCountries; ++a)
    for (int b : zolga::BorderTable[a])
      if (a < b)
        traceRoad(a, b, [&](int x, int y) {
          image.setPixel(x, y, kInk);
          reserved.take(x, y);
        });

  for (const zolga::MarkerPos& m : MarkerTable) {
    for (int y = m.y - 2; y <= m.y + 10; ++y)
      for (int x = m.x - 2; x <= m.x + 10; ++x) {
        const bool interior = x >= m.x && x <= m.x + 8 && y >= m.y && y <= m.y + 8;
        image.setPixel(x, y, interior ? kMarkerFill : kInk);
      }
    reserved.takeRect(m.x - 2, m.y - 2, 13, 13);
  }

  placeNumbers(image, terrain, reserved);
  return image;
}

}  // namespace pictures
