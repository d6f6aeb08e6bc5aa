// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "FaceParts.h"

namespace pictures {

namespace {

// Where a full beard grows: the jaw, the chin and round the mouth.
bool beardArea(const HeadShape& h, int x, int y) {
  // Measured from the pixel's centre, so the two sides match: with cx at 32, columns 31 and 32
  // both lie 0.5 away.
  const double side = std::abs(x + 0.5 - h.cx);
  if (y >= h.mouthY + 2) return true;
  // Beside the mouth the beard keeps more than 4.5 from the centre: with cx at 32, columns 27 to
  // 36 stay bare.
  if (y >= h.mouthY - 2 && side > 4.5) return true;
  // Higher up only a strip along the cheeks is left. The area has no outer limit of its own;
  // growOnFace supplies it through insideFace.
  return y >= h.cy + 1 && side > h.rx - 3.5;
}

QRgb blend(QRgb a, QRgb b) {
  return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

// Paints over whatever is there, unlike recolour, so lit skin, shaded skin and wrinkles are all
// covered alike.
void growOnFace(FaceCanvas& c, const FaceLook& look, const HeadShape& h, QRgb colour,
                auto where) {
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x)
      if (insideFace(h, look, x, y) && where(x, y)) c.pixel(x, y, colour);
}

void fullBeard(FaceCanvas& c, const FaceLook& look, const HeadShape& h, const Ramp& hair) {
  growOnFace(c, look, h, hair.base, [&](int x, int y) { return beardArea(h, x, y); });
  // Carries the beard past the face's edge, down to row chinY + 2. The last row, kFace, lies below
  // the canvas, so only the top of the ellipse is cut.
  c.ellipseRows(h.cx, h.chinY - 1.0, h.rx - 3.0, 4.0, hair.base, h.chinY - 2, kFace);
  // Strands: darker on the shaded side and in a few lines.
  c.recolour(hair.base, hair.dark, [&](int x, int y) {
    // The strands slant down to the left: on row 46 column 30 is dark, on row 47 column 29. The
    // row limit keeps brows and head hair out, as they share hair.base.
    return y > h.mouthY && ((x - 32 + y) % 4 == 0 || x > h.cx + h.rx - 4);
  });
}

}  // namespace

void paintBeard(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp hair = rampOf(look.hair);
  const Ramp skin = rampOf(look.skin);
  switch (look.beard) {
    case Beard::None: break;
    case Beard::Goatee:
      // Adding 0.0 turns the int into a double; a braced QPointF accepts no narrowing from an int
      // variable.
      c.polygonPair({{kMid, h.mouthY + 1.0}, {29.5, h.mouthY + 2.0}, {29.5, h.chinY + 0.0},
                     {kMid, h.chinY + 4.0}},
                    hair.base);
      c.linePair(31, h.mouthY + 3, 31, h.chinY + 2, hair.dark);
      break;
    case Beard::Full: fullBeard(c, look, h, hair); break;
    case Beard::Long:
      fullBeard(c, look, h, hair);
      c.polygonPair({{kMid, h.chinY - 3.0}, {25.0, h.chinY - 2.0}, {27.0, h.chinY + 8.0},
                     {30.0, h.chinY + 14.0}, {kMid, h.chinY + 17.0}},
                    hair.base);
      // Columns 29 and 34 mirror each other, while the light ones below are both left of the
      // centre, on the lit side.
      c.recolour(hair.base, hair.dark,
                 [&](int x, int y) { return y > h.chinY && (x == 29 || x == 34); });
      c.recolour(hair.base, hair.light,
                 [&](int x, int y) { return y > h.chinY && (x == 27 || x == 31); });
      break;
    case Beard::Stubble: {
      const QRgb shade = blend(skin.dark, hair.base);
      growOnFace(c, look, h, shade, [&](int x, int y) {
        // Every other pixel keeps its skin colour, which thins the shade to a checker pattern.
        return beardArea(h, x, y) && (x + y) % 2 == 0 && c.at(x, y) != kLips;
      });
      break;
    }
    case Beard::Sideburns:
      growOnFace(c, look, h, hair.base, [&](int x, int y) {
        const double side = std::abs(x + 0.5 - h.cx);
        return side > h.rx - 3.0 && y >= h.cy - 5 && y <= h.cy + 9;
      });
      // Must follow the wider strip, since it repaints the outer part of it as a dark edge.
      growOnFace(c, look, h, hair.dark, [&](int x, int y) {
        const double side = std::abs(x + 0.5 - h.cx);
        return side > h.rx - 1.5 && y >= h.cy - 5 && y <= h.cy + 9;
      });
      break;
    case Beard::Chin:
      growOnFace(c, look, h, hair.base, [&](int x, int y) {
        // Leaves a crescent outside a smaller ellipse set 2 higher: about 2 pixels wide at the
        // sides, and 2 + 1 = 3 deep under the chin.
        const double dx = (x + 0.5 - h.cx) / (h.rx - 2.0);
        const double dy = (y + 0.5 - (h.cy - 2.0)) / (h.ry - 1.0);
        return y > h.cy + 2 && dx * dx + dy * dy > 1.0;
      });
      break;
  }
}

void paintMoustache(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp hair = rampOf(look.hair);
  // A double copy of the row, so that it can stand alone in the braced points below.
  const double y = h.mouthY;
  switch (look.moustache) {
    case Moustache::None: break;
    case Moustache::Thin:
      c.linePair(27, h.mouthY - 1, 31, h.mouthY - 2, hair.base);
      break;
    case Moustache::Thick:
    case Moustache::Droop:
    case Moustache::Curled:
      c.polygonPair({{kMid, y - 3.0}, {27.0, y - 2.5}, {25.0, y + 0.5}, {28.0, y}, {kMid, y - 1.0}},
                    hair.base);
      c.linePair(28, h.mouthY - 1, 31, h.mouthY - 1, hair.dark);
      if (look.moustache == Moustache::Droop) {
        // The outer column hangs two rows lower than the inner one, so each end tapers to a point.
        c.linePair(25, h.mouthY, 25, h.mouthY + 6, hair.base);
        c.linePair(26, h.mouthY, 26, h.mouthY + 4, hair.base);
      }
      if (look.moustache == Moustache::Curled) {
        c.pixelPair(24, h.mouthY - 1, hair.base);
        c.pixelPair(23, h.mouthY - 2, hair.base);
        c.pixelPair(23, h.mouthY - 3, hair.base);
      }
      break;
  }
}

}  // namespace pictures
