// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceCanvas.h"

#include "LinePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pictures {

namespace {

int channel(int v) { return std::clamp(v, 0, 255); }

// Multiplies before dividing, so the integer division loses less than one step, then clamps each
// channel.
QRgb scaled(QRgb c, int num, int den, int add) {
  return qRgb(channel(qRed(c) * num / den + add), channel(qGreen(c) * num / den + add),
              channel(qBlue(c) * num / den + add));
}

// Counts the edges crossed to the right of the point; an odd count means inside. An edge counts
// only if its ends lie on different sides of y, which skips level edges, so the division is never
// by zero, and counts a shared corner correctly. An empty list gives false.
bool insidePolygon(const std::vector<QPointF>& pts, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const QPointF& a = pts[i];
    const QPointF& b = pts[j];
    if ((a.y() > y) != (b.y() > y) &&
        x < (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()) + a.x())
      inside = !inside;
  }
  return inside;
}

}  // namespace

// A channel of 100 gives 62, 100 and 136; one of 250 gives 155, 250 and 255 after clamping. For
// black, dark equals base, so shading does not show.
Ramp rampOf(QRgb base) { return {scaled(base, 62, 100, 0), base, scaled(base, 80, 100, 56)}; }

FaceCanvas::FaceCanvas(QRgb background) : image_(kFace, kFace, QImage::Format_RGB32) {
  // Fills the image directly, so the background does not count as figure.
  image_.fill(background);
}

// The drawing methods end here, which lets shapes run over the edge: pixels outside are dropped.
// Each pixel set is also marked as figure, which backdrop and outline rely on.
void FaceCanvas::set(int x, int y, QRgb c) {
  if (x < 0 || y < 0 || x >= kFace || y >= kFace) return;
  image_.setPixel(x, y, c);
  figure_[static_cast<std::size_t>(y * kFace + x)] = true;
}

void FaceCanvas::pixel(int x, int y, QRgb c) { set(x, y, c); }

void FaceCanvas::pixelPair(int x, int y, QRgb c) {
  set(x, y, c);
  set(kFace - 1 - x, y, c);
}

void FaceCanvas::rect(int x0, int y0, int x1, int y1, QRgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void FaceCanvas::ellipse(double cx, double cy, double rx, double ry, QRgb c) {
  ellipseRows(cx, cy, rx, ry, c, 0, kFace - 1);
}

void FaceCanvas::ellipseRows(double cx, double cy, double rx, double ry, QRgb c, int yMin,
                             int yMax) {
  for (int y = std::max(0, yMin); y <= std::min(kFace - 1, yMax); ++y)
    for (int x = 0; x < kFace; ++x) {
      // Tests the centre of the pixel, hence the half. Both radii must be non-zero.
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) set(x, y, c);
    }
}

void FaceCanvas::polygon(const std::vector<QPointF>& points, QRgb c) {
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x)
      if (insidePolygon(points, x + 0.5, y + 0.5)) set(x, y, c);
}

void FaceCanvas::polygonPair(const std::vector<QPointF>& points, QRgb c) {
  polygon(points, c);
  std::vector<QPointF> mirrored;
  // Points are positions and not pixel indices, so they mirror around kMid without the -1 used in
  // pixelPair. With kFace twice kMid the two agree: the centre of pixel 10, at 10.5, lands on the
  // centre of pixel kFace - 11.
  for (const QPointF& p : points) mirrored.push_back({2.0 * kMid - p.x(), p.y()});
  polygon(mirrored, c);
}

void FaceCanvas::line(int x0, int y0, int x1, int y1, QRgb c) {
  ForEachLinePixel(x0, y0, x1, y1, [&](int x, int y) { set(x, y, c); });
}

void FaceCanvas::linePair(int x0, int y0, int x1, int y1, QRgb c) {
  line(x0, y0, x1, y1, c);
  line(kFace - 1 - x0, y0, kFace - 1 - x1, y1, c);
}

// Makes no range check of its own, unlike isFigure, so x and y must lie on the canvas.
QRgb FaceCanvas::at(int x, int y) const { return image_.pixel(x, y); }

bool FaceCanvas::isFigure(int x, int y) const {
  if (x < 0 || y < 0 || x >= kFace || y >= kFace) return false;
  return figure_[static_cast<std::size_t>(y * kFace + x)];
}

// Call it once the figure is drawn, since it fills whatever is not marked. The halo's rim is a
// checkerboard two pixels wide: with r at 20 it is solid below 19, mixed up to 21 and plain ground
// beyond.
void FaceCanvas::backdrop(QRgb ground, QRgb halo, double cx, double cy, double r) {
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x) {
      if (isFigure(x, y)) continue;
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const bool inner = d < r - 1.0 || (d < r + 1.0 && (x + y) % 2 == 0);
      image_.setPixel(x, y, inner ? halo : ground);
    }
}

void FaceCanvas::outline(QRgb ink) {
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x) {
      if (!isFigure(x, y)) continue;
      // A neighbour beyond the canvas does not count as open, so a body cut off by the bottom edge
      // gets no line there. Diagonal neighbours are not looked at.
      const bool open = (x > 0 && !isFigure(x - 1, y)) || (x < kFace - 1 && !isFigure(x + 1, y)) ||
                        (y > 0 && !isFigure(x, y - 1)) || (y < kFace - 1 && !isFigure(x, y + 1));
      if (open) edge.push_back({x, y});
    }
  // Inks the figure's own rim, so the silhouette does not grow. The marks stay as they are, so
  // backdrop may run before or after.
  for (auto [x, y] : edge) image_.setPixel(x, y, ink);
}

}  // namespace pictures
