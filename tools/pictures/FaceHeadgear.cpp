// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "FaceParts.h"

namespace pictures {

namespace {

// The flared neck guard of a helmet, in laced rows, behind the head.
void neckGuard(FaceCanvas& c, const FaceLook& look) {
  const Ramp lace = rampOf(look.garment);
  const Ramp iron = rampOf(look.helmet);
  c.polygonPair({{18, 20}, {12, 31}, {9, 39}, {15, 41}, {19, 37}, {21, 24}}, lace.base);
  // Each recolour takes only pixels still in lace.base, so the first one wins. Rows 21, 26, 31 and
  // so on become iron right across, even where the last call darkens the right side.
  c.recolour(lace.base, iron.dark, [](int, int y) { return y % 5 == 1; });
  c.recolour(lace.base, lace.light, [](int x, int y) { return y % 5 == 3 && x % 3 == 0; });
  c.recolour(lace.base, lace.dark, [](int x, int) { return x > 44; });
}

void helmetBrim(FaceCanvas& c, const FaceLook& look) {
  const Ramp iron = rampOf(look.helmet);
  const Ramp lace = rampOf(look.garment);
  // Turned-back flaps at the temples.
  c.polygonPair({{18, 19}, {12, 15}, {10, 23}, {17, 25}}, lace.base);
  // Follows the outer edge of the flap, between two of the corners above.
  c.linePair(12, 15, 10, 23, kGold);
  // The brim comes after the bowl and covers its cut lower edge at row 20.
  c.polygon({{16, 20}, {48, 20}, {46, 24}, {18, 24}}, iron.dark);
  c.rect(17, 20, 46, 20, iron.light);
  c.rect(18, 24, 45, 24, kOutlineInk);
}

void helmetBowl(FaceCanvas& c, const FaceLook& look) {
  const Ramp iron = rampOf(look.helmet);
  c.ellipseRows(kMid, 23.0, 14.5, 12.0, iron.base, 0, 20);
  // Ribs fanning out from the top: they run from columns 30, 28 and 26 on row 12 to columns 27, 23
  // and 19 on row 20, each with its mirror image.
  for (int k = 1; k <= 3; ++k) c.linePair(32 - 2 * k, 12, 32 - 4 * k - 1, 20, iron.dark);
  // A checker pattern gives a half shade on the right. The ribs are no longer iron.base, so
  // neither this nor the highlight breaks them.
  c.recolour(iron.base, iron.dark, [](int x, int y) { return x >= 40 && (x + y) % 2 == 0; });
  c.recolour(iron.base, iron.light, [](int x, int y) {
    const double dx = (x + 0.5 - 26.0) / 3.0;
    const double dy = (y + 0.5 - 15.0) / 2.0;
    return dx * dx + dy * dy <= 1.0;
  });
  c.rect(30, 10, 33, 11, kGold);
}

void tallBowl(FaceCanvas& c, const FaceLook& look) {
  const Ramp iron = rampOf(look.helmet);
  c.polygonPair({{17.5, 21}, {21, 12}, {26, 4}, {29.5, 0}, {kMid, 0}, {kMid, 21}}, iron.base);
  c.recolour(iron.base, iron.dark, [](int x, int) { return x >= 37; });
  // A two-pixel gleam that steps one column right every ten rows, as y / 10 is whole: columns 26
  // and 27 down to row 9, then 27 and 28. It shows only where the bowl has iron.base.
  c.recolour(iron.base, iron.light, [](int x, int y) { return x == 26 + y / 10 || x == 27 + y / 10; });
}

void paintCrest(FaceCanvas& c, const FaceLook& look) {
  const Ramp crest = rampOf(look.crestColour);
  switch (look.crest) {
    case Crest::None: break;
    case Crest::Horns:
    // The trident wears the same horns and adds a pale blade between them, painted afterwards so
    // that it stands in front.
    case Crest::Trident:
      c.polygonPair({{31.5, 20}, {28, 17}, {20, 6}, {16, 0}, {19, 0}, {24, 5}, {31, 14}, {kMid, 14},
                     {kMid, 20}},
                    crest.base);
      c.linePair(19, 1, 26, 10, crest.light);
      c.linePair(29, 16, 24, 11, crest.dark);
      if (look.crest == Crest::Trident) {
        c.polygonPair({{30.5, 19}, {30.5, 4}, {kMid, 0}, {kMid, 19}}, qRgb(220, 224, 232));
        c.line(32, 2, 32, 18, qRgb(150, 156, 170));
      }
      break;
    case Crest::Crescent:
      // Row 17 is the last one the outer ellipse reaches, so the loop can stop there.
      for (int y = 0; y <= 17; ++y)
        for (int x = 0; x < kFace; ++x) {
          const double ox = (x + 0.5 - kMid) / 19.0;
          const double oy = (y + 0.5 - 7.0) / 11.0;
          const double ix = (x + 0.5 - kMid) / 18.0;
          const double iy = (y + 0.5 - 4.0) / 10.5;
          // Inside the outer ellipse but outside the inner one, whose centre is 3 higher, so the
          // crescent is thickest at the bottom and thins out upwards. In column 31, row 13 is
          // still inside the inner ellipse and stays empty, while rows 14 to 17 are painted.
          if (ox * ox + oy * oy <= 1.0 && ix * ix + iy * iy > 1.0)
            c.pixel(x, y, y > 14 ? crest.dark : crest.base);
        }
      // A stem that joins the crescent to the brim.
      c.rect(31, 16, 32, 20, crest.dark);
      break;
    case Crest::Sun:
      c.rect(31, 16, 32, 20, kGold);
      // The disc hides the top of the stem. The smaller disc in the crest colour leaves a gold rim
      // 1.5 wide.
      c.ellipse(kMid, 10.0, 7.5, 7.5, kGold);
      c.ellipse(kMid, 10.0, 6.0, 6.0, crest.base);
      c.ellipse(kMid - 1.5, 8.5, 2.0, 2.0, crest.light);
      break;
    case Crest::Antlers:
      // The second pass is shifted one column outwards, which makes every stroke two pixels thick.
      for (int d = 0; d < 2; ++d) {
        c.linePair(30 - d, 20, 22 - d, 5, crest.base);
        c.linePair(25 - d, 11, 17 - d, 9, crest.base);
        c.linePair(23 - d, 7, 25 - d, 1, crest.base);
        c.linePair(27 - d, 15, 21 - d, 15, crest.base);
      }
      // Repaints the main stroke of the second pass (30 - 1 = 29, 22 - 1 = 21) as a dark outer
      // edge.
      c.linePair(29, 20, 21, 5, crest.dark);
      break;
    case Crest::Flame:
      c.polygonPair({{kMid, 20}, {27, 17}, {25, 10}, {28, 12}, {27, 5}, {30, 8}, {30.5, 1}, {kMid, 4}},
                    crest.base);
      // A smaller flame inside the first; it has to come second to be seen.
      c.polygonPair({{kMid, 19}, {29.5, 16}, {29, 11}, {31, 12}, {kMid, 8}}, crest.light);
      break;
  }
}

// Hair sticking out in `spikes` points round the head, reaching `reach`
// pixels from its centre between notches `depth` pixels shallower.
void spikyMane(FaceCanvas& c, const Ramp& hair, double reach, double depth, int spikes) {
  // Half an outline, starting at the top on the mirror line. `spikes` counts the tips and notches
  // that follow, so 9 gives five notches and four more tips on each side.
  std::vector<QPointF> half = {{kMid, 27.0 - reach}};
  for (int i = 1; i <= spikes; ++i) {
    // From straight up round to the lower left.
    const double a = 3.14159265 * (0.5 + 0.72 * i / spikes);
    // Odd points are notches. With reach 20, depth 7 and 9 spikes, point 1 is at 104.4 degrees and
    // radius 13, near (28.8, 14.4); point 2 is at 118.8 degrees and radius 20, near (22.4, 9.5).
    const double r = (i % 2 ? reach - depth : reach);
    // The sine is subtracted because rows count downwards.
    half.push_back({kMid + r * std::cos(a), 27.0 - r * std::sin(a)});
  }
  // Closes the shape along row 40 back to the mirror line, so the two halves join without a gap.
  half.push_back({kMid - 10.0, 40.0});
  half.push_back({kMid, 40.0});
  c.polygonPair(half, hair.base);
  c.recolour(hair.base, hair.dark, [](int x, int y) { return x > 42 || (x + 2 * y) % 7 == 0; });
  c.recolour(hair.base, hair.light, [](int x, int y) { return x < 26 && y < 20 && (x + y) % 5 == 0; });
}

// Covers the face above row eyeY - 5 and below row mouthY + belowEyes, leaving a window for the
// eyes and mouth. The lower limit is counted from the mouth row: with 3, cloth starts at mouthY +
// 4.
void faceCloth(FaceCanvas& c, const FaceLook& look, const HeadShape& h, int belowEyes) {
  const Ramp cloth = rampOf(kCloth);
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x)
      if (insideFace(h, look, x, y) && (y < h.eyeY - 5 || y > h.mouthY + belowEyes))
        c.pixel(x, y, (x > 40 || y % 4 == 0) ? cloth.dark : cloth.base);
}

}  // namespace

// Runs before the body and head, so these shapes may cross the middle freely; the face later
// covers what lies behind it.
void paintBehindHead(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp hair = rampOf(look.hair);
  switch (look.headgear) {
    case Headgear::Kabuto:
    case Headgear::TallKabuto: neckGuard(c, look); break;
    case Headgear::Headband: spikyMane(c, hair, 20.0, 7.0, 9); break;
    case Headgear::WildHair: spikyMane(c, hair, 22.0, 5.0, 11); break;
    case Headgear::LongHair:
      // Side locks down to the jaw behind the face.
      c.polygonPair({{kMid, 14}, {20, 16}, {17, 26}, {18, 36}, {21, 37}, {21, 28}, {kMid, 20}},
                    hair.base);
      c.recolour(hair.base, hair.dark, [](int x, int) { return x > 42 || x == 18; });
      break;
    case Headgear::Hood: {
      const Ramp cloth = rampOf(kCloth);
      c.ellipse(kMid, h.cy - 2.0, h.rx + 4.5, h.ry + 3.0, cloth.base);
      // The cloth hangs from the ellipse to the shoulders. Both have the same colour, so the folds
      // below run on across the join.
      c.polygonPair({{h.cx - h.rx - 3.0, h.cy}, {14, 48}, {22, 52}, {kMid, 53}, {kMid, h.cy}},
                    cloth.base);
      // x - y can be negative, but multiples of 6 still leave 0, so the folds keep their spacing.
      c.recolour(cloth.base, cloth.dark, [](int x, int y) { return x > 43 || (x - y) % 6 == 0; });
      break;
    }
    default: break;
  }
}

// Most cases recolour by matching the skin or hair colour, so the order within a case matters: a
// recolour placed after a shape of the same colour would change that shape too.
void paintHeadgear(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp hat = rampOf(look.helmet);
  const Ramp hair = rampOf(look.hair);
  const Ramp skin = rampOf(look.skin);
  switch (look.headgear) {
    case Headgear::Kabuto:
      helmetBowl(c, look);
      helmetBrim(c, look);
      break;
    case Headgear::TallKabuto:
      tallBowl(c, look);
      helmetBrim(c, look);
      break;
    case Headgear::Jingasa:
      // The hat's shadow falls on the brow.
      c.recolour(skin.base, skin.dark, [](int, int y) { return y <= 26; });
      // The highlight needs its own call, as it is no longer skin.base: with cy at 31 it covers
      // rows 25 to 28, and rows 25 and 26 would glow under the brim.
      c.recolour(skin.light, skin.dark, [](int, int y) { return y <= 26; });
      c.polygonPair({{kMid, 8}, {22, 13}, {8, 22}, {7, 24}, {kMid, 24}}, hat.base);
      c.recolour(hat.base, hat.light, [](int x, int y) { return x < 32 && (x + 2 * y) % 9 == 0; });
      c.recolour(hat.base, hat.dark, [](int x, int y) { return x > 44 || y == 24; });
      c.ellipse(kMid, 17.0, 2.5, 2.5, look.crestColour);
      break;
    case Headgear::Eboshi:
      c.polygonPair({{20.5, 19}, {20, 28}, {22, 28}, {23.5, 20}}, hair.base);
      // A plain polygon, not a pair, because the cap is lopsided. It overlaps the tops of the side
      // hair painted before it.
      c.polygon({{21, 21}, {22, 9}, {26, 3}, {33, 1}, {38, 3}, {42, 11}, {43, 21}}, hat.base);
      c.line(26, 5, 24, 18, hat.light);
      c.line(36, 4, 38, 18, hat.dark);
      c.rect(21, 20, 42, 21, hat.dark);
      break;
    case Headgear::Topknot:
      // A shaved crown between side hair, the queue folded forward on top.
      c.recolour(skin.base, skin.light, [&](int, int y) { return y < h.eyeY - 7; });
      c.polygonPair({{20.5, 22}, {20, 33}, {22, 33}, {23, 25}, {26, 20}, {24, 19}}, hair.base);
      c.rect(30, 12, 33, 17, hair.base);
      c.rect(30, 15, 33, 15, kCloth);
      c.rect(31, 11, 32, 11, hair.base);
      // Shades the right edge of the queue, including the end of the white tie.
      c.rect(33, 12, 33, 17, hair.dark);
      break;
    case Headgear::Headband:
      c.polygonPair({{kMid, 17}, {22, 18}, {20, 25}, {24, 22}, {26, 25}, {28, 21}, {kMid, 23}},
                    hair.base);
      // The band goes over the fringe. Its two knotted ends fly out on the right only.
      c.rect(19, 22, 44, 23, kCloth);
      c.rect(20, 24, 43, 24, rampOf(kCloth).dark);
      c.polygon({{44, 22}, {53, 18}, {55, 21}, {46, 25}}, kCloth);
      c.polygon({{44, 23}, {52, 27}, {50, 29}, {44, 25}}, rampOf(kCloth).dark);
      break;
    case Headgear::Hood: faceCloth(c, look, h, 3); break;
    case Headgear::Pot:
      // A saucepan jammed on askew, its handle sticking out.
      c.polygon({{51, 11}, {60, 3}, {63, 5}, {54, 14}}, hat.dark);
      c.line(52, 11, 60, 4, hat.light);
      c.polygon({{11, 26}, {12, 13}, {19, 6}, {33, 2}, {44, 4}, {50, 10}, {53, 17}}, hat.base);
      c.recolour(hat.base, hat.light, [](int x, int y) { return x < 24 && y < 16 && (x + y) % 3 == 0; });
      c.recolour(hat.base, hat.dark, [](int x, int) { return x > 43; });
      c.line(10, 26, 53, 17, hat.light);
      c.line(10, 27, 53, 18, hat.dark);
      // Two short strokes that meet at (31, 10) form a dent.
      c.line(28, 4, 31, 10, hat.dark);
      c.line(31, 10, 29, 13, hat.dark);
      break;
    case Headgear::WildHair:
      c.polygonPair({{kMid, 14}, {19, 17}, {18, 27}, {21, 22}, {23, 26}, {26, 20}, {29, 24}, {kMid, 19}},
                    hair.base);
      // Matches by colour, so it also lights the part of the mane painted behind the head that
      // still shows in hair.base.
      c.recolour(hair.base, hair.light, [](int x, int y) { return y < 20 && x < 30 && (x + y) % 4 == 0; });
      break;
    case Headgear::LongHair:
      // Swept back from a peaked hairline into a tail tied high on the crown.
      c.ellipseRows(kMid, 28.0, 13.0, 12.0, hair.base, 0, 21);
      c.polygonPair({{kMid, 22}, {28, 19}, {22, 20}, {20, 27}, {19.5, 18}, {kMid, 15}}, hair.base);
      // Done before the tail is drawn, as column 30 of the tail would otherwise catch some of the
      // streaks.
      c.recolour(hair.base, hair.light,
                 [](int x, int y) { return y < 20 && x > 21 && x < 31 && (x - 2 * y) % 5 == 0; });
      c.rect(30, 7, 33, 16, hair.base);
      c.polygon({{29, 8}, {31, 2}, {34, 1}, {37, 4}, {35, 8}}, hair.base);
      c.rect(33, 3, 33, 16, hair.dark);
      // The tie goes on last, over both the tail and its dark strand.
      c.rect(30, 12, 33, 13, look.crestColour);
      break;
    case Headgear::Bald:
      c.recolour(skin.base, skin.light, [&](int x, int y) {
        const double dx = (x + 0.5 - 27.0) / 5.0;
        const double dy = (y + 0.5 - 20.0) / 2.5;
        return dx * dx + dy * dy <= 1.0;
      });
      c.polygonPair({{20.5, 24}, {19.5, 35}, {22, 35}, {23, 27}}, hair.base);
      c.linePair(20, 26, 18, 24, hair.base);
      break;
  }
  // Outside the switch, so a crest is painted with whatever headgear the look has and lies on top
  // of it.
  paintCrest(c, look);
}

}  // namespace pictures
