// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "FaceParts.h"

namespace pictures {

// The values are matched to HeadShape's fields by position, so they must follow its declaration
// order.
HeadShape headShapeOf(const FaceLook& look) {
  switch (look.build) {
    case Build::Slim: return {kMid, 31.0, 10.0, 14.5, 29, 39, 45, 7};
    case Build::Normal: return {kMid, 31.0, 11.5, 14.0, 29, 39, 45, 3};
    case Build::Broad: return {kMid, 31.0, 12.5, 14.0, 29, 39, 45, -1};
    case Build::Round: return {kMid, 32.0, 14.5, 13.5, 29, 40, 45, -2};
  }
  // Reached when build holds none of the listed values. It repeats the Normal numbers, so change
  // the two together.
  return {kMid, 31.0, 11.5, 14.0, 29, 39, 45, 3};
}

namespace {

// The lamellar rows of laced armour: dark seams with light lacing between.
void laceRows(FaceCanvas& c, const Ramp& lace, int fromY) {
  // Recolouring picks pixels by their present colour, so lace.base must be painted first. With
  // fromY 52 the dark rows are 52, 56 and 60, and the light dots fall on 54, 58 and 62 in every
  // fourth column.
  c.recolour(lace.base, lace.dark, [&](int, int y) { return y >= fromY && (y - fromY) % 4 == 0; });
  c.recolour(lace.base, lace.light,
             [&](int x, int y) { return y >= fromY && (y - fromY) % 4 == 2 && x % 4 == 1; });
}

// Light comes from the upper left; the wearer's left shoulder lies in shadow.
void shadeRight(FaceCanvas& c, const Ramp& r, int fromX) {
  // Odd rows start one pixel earlier, which roughens the edge of the shadow: with fromX 47 they
  // begin at 46. Just the base colour is darkened, so highlights and seams keep theirs.
  c.recolour(r.base, r.dark, [&](int x, int y) { return x + (y % 2) >= fromX; });
}

// Painted from back to front, later shapes covering earlier ones. The recolouring steps sit
// between the fills because they act on whatever is still in the base colour at that moment.
void paintArmour(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp lace = rampOf(look.garment);
  const Ramp plate = rampOf(look.trim);
  // The x of the left shoulder, mirrored by the pair calls. A smaller value gives a wider body,
  // and it may be negative: the part beyond the edge is cut off.
  const double s = h.shoulder;
  // Under-robe at the neck, then the cuirass.
  c.polygonPair({{kMid, 43}, {22, 44}, {s + 8, 48}, {s + 1, 53}, {s - 2, 64}, {kMid, 64}},
                lace.base);
  laceRows(c, lace, 52);
  c.polygonPair({{kMid, 46}, {22, 46}, {21, 52}, {kMid, 52}}, plate.base);
  // rect does not mirror, so both ends are written out; 22 and 41 are mirror columns.
  c.rect(22, 46, 41, 46, plate.light);
  c.pixelPair(24, 49, kGold);
  c.pixelPair(28, 49, kGold);
  // Shoulder guards.
  c.polygonPair({{s + 1, 49}, {s + 10, 47}, {s + 13, 64}, {s - 4, 64}}, lace.base);
  // The guards were just filled over the first lacing and need their own. The test has no limit on
  // x, so chest pixels still in lace.base are laced again too.
  laceRows(c, lace, 53);
  const int si = static_cast<int>(s);
  c.linePair(si + 1, 49, si + 10, 47, plate.base);
  c.linePair(si + 1, 50, si + 10, 48, plate.base);
  // The kimono collar crossing at the throat.
  c.linePair(26, 43, 31, 49, kCloth);
  c.linePair(27, 43, 31, 48, kCloth);
  shadeRight(c, lace, 47);
}

void paintPlainArmour(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp coat = rampOf(look.garment);
  const Ramp plate = rampOf(look.trim);
  const double s = h.shoulder;
  c.polygonPair({{kMid, 43}, {22, 44}, {s + 8, 48}, {s + 1, 53}, {s - 2, 64}, {kMid, 64}},
                coat.base);
  c.polygonPair({{kMid, 47}, {21, 47}, {18, 64}, {kMid, 64}}, plate.base);
  // Gives seams at rows 51, 56 and 61.
  c.recolour(plate.base, plate.dark, [](int, int y) { return y % 5 == 1 && y > 50; });
  c.rect(21, 47, 42, 47, plate.light);
  c.linePair(26, 43, 31, 49, coat.light);
  c.linePair(27, 43, 31, 48, coat.light);
  shadeRight(c, coat, 47);
  // The plate is narrower than the coat and ends near x 45, so its shadow has to start further
  // left than 47 to show at all.
  shadeRight(c, plate, 40);
}

void paintRobe(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp robe = rampOf(look.garment);
  const Ramp band = rampOf(look.trim);
  const double s = h.shoulder;
  // Stiff winged shoulders of a formal over-vest.
  c.polygonPair({{kMid, 44}, {22, 45}, {s + 2, 47}, {s - 2, 49}, {s + 1, 64}, {kMid, 64}},
                robe.base);
  c.recolour(robe.base, robe.light, [](int x, int y) { return y <= 47 && x < 24; });
  c.polygonPair({{25, 44}, {kMid, 57}, {kMid, 60}, {23, 46}}, band.base);
  // Overlaps the inner side of the band, so it must be painted after it.
  c.polygonPair({{26, 43}, {kMid, 54}, {kMid, 57}, {25, 44}}, kCloth);
  // Folds.
  c.recolour(robe.base, robe.dark, [](int x, int y) { return y > 52 && (x == 14 || x == 49); });
  shadeRight(c, robe, 46);
}

// The colours swap roles here: trim dyes the tunic underneath and garment the pelt on top.
void paintFur(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp tunic = rampOf(look.trim);
  const Ramp fur = rampOf(look.garment);
  const double s = h.shoulder;
  c.polygonPair({{kMid, 44}, {22, 45}, {s + 6, 48}, {s, 54}, {s - 2, 64}, {kMid, 64}}, tunic.base);
  // A ragged pelt over the shoulders.
  std::vector<QPointF> pelt = {{kMid, 50}, {24, 45}, {s + 8, 46}, {s - 1, 50}, {s - 2, 60}};
  const double tips[][2] = {{s + 3, 57}, {s + 6, 61}, {s + 9, 56}, {s + 12, 60}, {s + 15, 55},
                            {s + 18, 58}, {21, 53}, {24, 56}, {27, 52}, {kMid, 54}};
  // The outline so far runs from the centre out to the left edge; the tips lead back to the centre
  // and close it. With s at 3 their x values go 6, 9, 12 and so on up to kMid, so keep them in
  // this order.
  for (const auto& t : tips) pelt.push_back({t[0], t[1]});
  c.polygonPair(pelt, fur.base);
  c.recolour(fur.base, fur.light, [](int x, int y) { return (x * 7 + y * 3) % 11 == 0; });
  // Where both patterns match, the pixel is already light and stays so. The patterns depend on
  // position alone, so the pelt comes out the same each time.
  c.recolour(fur.base, fur.dark, [](int x, int y) { return (x * 5 + y * 9) % 13 == 0; });
  shadeRight(c, tunic, 44);
}

}  // namespace

// The neck goes first so that the garment's collar can cover its lower end. A garb outside the
// four cases leaves the neck alone.
void paintBody(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  // The neck, in the shadow of the jaw.
  c.rect(27, static_cast<int>(h.cy + 8), 36, 46, rampOf(look.skin).dark);
  switch (look.garb) {
    case Garb::Armour: paintArmour(c, look, h); break;
    case Garb::PlainArmour: paintPlainArmour(c, look, h); break;
    case Garb::Robe: paintRobe(c, look, h); break;
    case Garb::Fur: paintFur(c, look, h); break;
  }
}

}  // namespace pictures
