// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 64 x 64 pixel-art canvas for one portrait. Shapes are filled by testing
// pixel centres, without anti-aliasing, so edges stay crisp when the face is
// shown enlarged; shapes given for the left half can be mirrored about the
// vertical centre line to keep a face symmetric to the pixel.
#include <QImage>
#include <QPointF>
#include <array>
#include <vector>

namespace pictures {

constexpr int kFace = 64;
constexpr double kMid = 32.0;  // the mirror line, between columns 31 and 32

// A colour in three lights: shadow, plain and lit.
struct Ramp {
  QRgb dark;
  QRgb base;
  QRgb light;
};

// The ramp of `base`: shadow and light derived by fixed factors.
Ramp rampOf(QRgb base);

class FaceCanvas {
 public:
  explicit FaceCanvas(QRgb background);

  void pixel(int x, int y, QRgb c);
  // Both pixel (x, y) and its mirror image.
  void pixelPair(int x, int y, QRgb c);
  // Inclusive rectangle.
  void rect(int x0, int y0, int x1, int y1, QRgb c);
  void ellipse(double cx, double cy, double rx, double ry, QRgb c);
  // The part of the ellipse on rows yMin to yMax.
  void ellipseRows(double cx, double cy, double rx, double ry, QRgb c, int yMin, int yMax);
  void polygon(const std::vector<QPointF>& points, QRgb c);
  // The polygon and its mirror image about the centre line.
  void polygonPair(const std::vector<QPointF>& points, QRgb c);
  // A 1-pixel line between two pixel centres.
  void line(int x0, int y0, int x1, int y1, QRgb c);
  void linePair(int x0, int y0, int x1, int y1, QRgb c);

  // Repaints the pixels of colour `from` where `where(x, y)` holds: shading
  // and cut-outs that follow an already painted shape.
  template <typename Where>
  void recolour(QRgb from, QRgb to, Where where) {
    for (int y = 0; y < kFace; ++y)
      for (int x = 0; x < kFace; ++x)
        if (isFigure(x, y) && at(x, y) == from && where(x, y)) set(x, y, to);
  }

  // The colour of a pixel, and whether anything but the backdrop is there.
  QRgb at(int x, int y) const;
  bool isFigure(int x, int y) const;

  // Backdrop behind the figure: `ground` with a disc of `halo` round the head
  // (centre cx, cy, radius r), their edge checkered.
  void backdrop(QRgb ground, QRgb halo, double cx, double cy, double r);

  // Every figure pixel that touches the backdrop (4-neighbours) turns `ink`.
  void outline(QRgb ink);

  QImage image() const { return image_; }

 private:
  void set(int x, int y, QRgb c);
  QImage image_;
  std::array<bool, kFace * kFace> figure_{};
};

}  // namespace pictures
