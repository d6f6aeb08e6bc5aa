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
  kBlack = 0, kNavy = 1, kMaroon = 4, kOlive = 6, kSilver = 7, kGrey = 8,
  kRed = 12, kYellow = 14, kWhite = 15,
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

// The emblem on the unit square (y downwards), mirrored about x = 0.5: a
// horned helmet before a red sun on a night-blue field.
int emblemAt(double x, double y) {
  const double m = x < 0.5 ? x : 1.0 - x;  // distance from the left edge, mirrored
  const double e = std::min({x, y, 1.0 - x, 1.0 - y});
  if (e < 1.0 / 32.0) return kBlack;
  if (e < 2.0 / 32.0) return kOlive;

  // Horns rise from the helmet's front in a wide V.
  const std::vector<QPointF> horn = {{0.47, 0.55}, {0.40, 0.50}, {0.16, 0.17}, {0.11, 0.08},
                                     {0.19, 0.10}, {0.27, 0.20}, {0.47, 0.45}};
  if (insidePolygon(horn, m, y)) {
    const bool edge = insidePolygon({{0.47, 0.55}, {0.40, 0.50}, {0.16, 0.17}, {0.11, 0.08},
                                     {0.14, 0.09}, {0.43, 0.50}},
                                    m, y);
    return edge ? kOlive : kYellow;
  }
  // Brim and turned-back flaps.
  if (y >= 0.57 && y < 0.64 && m > 0.19 + (y - 0.57) * 0.5) return y < 0.595 ? kSilver : kGrey;
  if (insidePolygon({{0.22, 0.56}, {0.10, 0.50}, {0.08, 0.62}, {0.19, 0.65}}, m, y))
    return m < 0.115 ? kYellow : kMaroon;
  // Flared neck guard in laced rows; between its sides lies the inside of
  // the helmet, darker.
  if (insidePolygon({{0.21, 0.62}, {0.10, 0.74}, {0.05, 0.86}, {0.09, 0.90}, {0.5, 0.90}, {0.5, 0.62}}, m, y)) {
    const bool lace = static_cast<int>(y * 32.0 + 0.5) % 3 == 0;
    if (m < 0.28 - (y - 0.62) * 0.2) return lace ? kRed : kBlack;
    return kBlack;
  }
  // Crest badge at the helmet's front.
  if (inEllipse(x, y, 0.5, 0.52, 0.055, 0.055)) return kWhite;
  // Bowl, with a light rim and ribs.
  if (y < 0.575 && inEllipse(x, y, 0.5, 0.58, 0.28, 0.25)) {
    if (!inEllipse(x, y, 0.5, 0.58, 0.25, 0.22)) return kGrey;
    const double rib = std::fmod(std::abs(x - 0.5) / (0.6 - y) * 6.0, 1.0);
    return rib < 0.18 ? kGrey : kBlack;
  }
  if (inEllipse(x, y, 0.5, 0.32, 0.05, 0.03)) return kYellow;

  // The sun.
  if (inEllipse(x, y, 0.5, 0.44, 0.36, 0.36)) return kRed;
  if (inEllipse(x, y, 0.5, 0.44, 0.40, 0.40)) return kMaroon;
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
