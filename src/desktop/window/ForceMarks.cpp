// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ForceMarks.h"

#include <QPainter>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/Settings.h"
#include "model/World.h"

namespace zolga::desktop {

namespace {
constexpr const char* kShownKey = "window/force-marks";

// Seven pixels square, a row a string, one shape for each force.
constexpr int kSide = 7;
using Shape = std::array<const char*, kSide>;
constexpr std::array<Shape, kForces> kShapes = {{
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},  // disc
    {"...#...", "...#...", "..###..", "..###..", ".#####.", ".#####.", "#######"},  // triangle
    {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"},  // cross
    {"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"},  // ring
}};

// The relative luminance of a colour of the palette, as the eye weighs its channels.
double Luminance(QColor c) {
  const auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}
}  // namespace

bool ForceMarksShown() { return ReadSetting(kShownKey).toBool(); }
void SaveForceMarksShown(bool shown) { WriteSetting(kShownKey, shown); }

std::vector<QRect> ForceMarkPixels(const ForceMark& m) {
  std::vector<QRect> ink;
  const Shape& shape = kShapes[static_cast<std::size_t>(std::clamp(m.force, 0, kForces - 1))];
  // The square is nine pixels; the mark leaves one of the force's colour round it.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (shape[static_cast<std::size_t>(y)][x] == '#') ink.emplace_back(m.marker.x() + 1 + x, m.marker.y() + 1 + y, 1, 1);
  return ink;
}

QRect ForceMarkBounds(const ForceMark& m) { return {m.marker + QPoint(1, 1), QSize(kSide, kSide)}; }

QColor ForceMarkInk(int force) {
  const QColor fill = QColor::fromRgb(forceColour(std::clamp(force, 0, kForces - 1)));
  // Contrast against black and against white, as the lighter over the darker.
  const double l = Luminance(fill);
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawForceMark(QPainter& p, const ForceMark& m) {
  const QColor ink = ForceMarkInk(m.force);
  for (const QRect& r : ForceMarkPixels(m)) p.fillRect(r, ink);
}

}  // namespace zolga::desktop
