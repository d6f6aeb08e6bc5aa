// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Pictures.h"
#include "model/World.h"

namespace pictures {

namespace {

// Indices into the sixteen game colours.
enum Ink : int {
  kBlack = 0, kNavy = 1, kOlive = 6, kSilver = 7, kRed = 12, kYellow = 14, kWhite = 15,
};

QRgb inkColour(int ink) {
  return static_cast<QRgb>(0xFF000000u | zolga::ColourPalette16[static_cast<std::size_t>(ink)]);
}

bool insidePolygon(const std::vector<QPointF>& pts, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const QPointF& a = pts[i];
    const QPointF& b = pts[j];
    if ((a.y() > y) != (b.y() > y) && x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
      inside = !inside;
  }
  return inside;
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx;
  const double dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

double segmentDistance(double x, double y, double ax, double ay, double bx, double by,
                       double& along) {
  const double dx = bx - ax;
  const double dy = by - ay;
  along = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + along * dx), y - (ay + along * dy));
}

// The emblem on the unit square (y downwards), mirrored about x = 0.5: a
// horned helmet before a red sun on a night-blue field. Bold shapes with
// black edges, so it still reads at 32 pixels.
int emblemAt(double x, double y) {
  const double m = x < 0.5 ? x : 1.0 - x;  // mirrored onto the left half
  const double e = std::min({x, y, 1.0 - x, 1.0 - y});
  if (e < 1.0 / 32.0) return kBlack;

  // Horns: a tapering band from the helmet's front up and out to the corner.
  double along = 0.0;
  const double horn = segmentDistance(m, y, 0.45, 0.50, 0.14, 0.10, along);
  const double width = 0.055 - 0.03 * along;
  if (horn < width) return horn < width - 0.018 ? kYellow : kOlive;
  if (horn < width + 0.028 && y < 0.57) return kBlack;

  // Crest badge where the horns meet.
  if (inEllipse(x, y, 0.5, 0.52, 0.06, 0.055)) return kYellow;
  // Brim, with turned-back flaps at its ends.
  if (insidePolygon({{0.20, 0.55}, {0.08, 0.49}, {0.06, 0.63}, {0.17, 0.66}}, m, y))
    return m < 0.10 ? kYellow : kRed;
  if (y >= 0.56 && y < 0.645 && m > 0.17 + (y - 0.56) * 0.6) return y < 0.60 ? kWhite : kSilver;
  if (y >= 0.645 && y < 0.67 && m > 0.19) return kBlack;
  // Flared neck guard: laced rows at the sides, the helmet's dark inside
  // between them.
  if (insidePolygon({{0.21, 0.62}, {0.10, 0.74}, {0.05, 0.86}, {0.09, 0.91}, {0.5, 0.91}, {0.5, 0.62}}, m, y)) {
    const bool lace = static_cast<int>(y * 32.0 + 0.5) % 3 == 0;
    return lace && m < 0.27 - (y - 0.62) * 0.2 ? kRed : kBlack;
  }
  // Bowl, lit along its upper left.
  if (y < 0.565 && inEllipse(x, y, 0.5, 0.58, 0.28, 0.25)) {
    if (!inEllipse(x, y, 0.52, 0.61, 0.27, 0.245)) return kSilver;
    return kBlack;
  }
  if (inEllipse(x, y, 0.5, 0.33, 0.05, 0.035)) return kYellow;

  // The sun.
  if (inEllipse(x, y, 0.5, 0.44, 0.39, 0.39)) return kRed;
  return kNavy;
}

}  // namespace

QImage drawIcon(int size) {
  // Small sizes sample one point per pixel, so they use only the sixteen
  // colours; large ones average a 4 x 4 grid for smooth edges.
  const int samples = size >= 64 ? 4 : 1;
  QImage image(size, size, QImage::Format_RGB32);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      int r = 0;
      int g = 0;
      int b = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const double x = (px + (sx + 0.5) / samples) / size;
          const double y = (py + (sy + 0.5) / samples) / size;
          const QRgb c = inkColour(emblemAt(x, y));
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
        }
      const int n = samples * samples;
      image.setPixel(px, py, qRgb(r / n, g / n, b / n));
    }
  return image;
}

}  // namespace pictures
