// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "FaceParts.h"

namespace pictures {

namespace {

// Paints the bare head with its ears, then the eyes, brows, nose, marks and mouth on top of it.
// insideFace is the one definition of the face's outline, and beards and head cloths are fitted to
// it as well. The features are letter patterns, coloured through the inks that inksOf derives from
// the look. paintHead has to run first because it fills the whole face; the mouth has its own
// function so that a beard can be painted between it and the other features.
constexpr QRgb kScar = qRgb(196, 112, 100);
constexpr QRgb kBlush = qRgb(236, 128, 120);

// The left eye's pattern, its top row one above the eye row; the right eye is
// its mirror image.
void paintEyes(FaceCanvas& c, const FaceLook& look, const HeadShape& h, const StampInks& k) {
  const int y = h.eyeY - 1;
  switch (look.eyes) {
    // Five columns from 24 reach 28, and the mirror image fills 35 to 39. Blank top rows keep the
    // lower lids of the different patterns at a similar height.
    case Eyes::Plain: stampPair(c, {".kkk.", "kwpwk", ".sss."}, 24, y, k); break;
    case Eyes::Fierce: stampPair(c, {"kk...", ".kkkk", ".wpwk", "..ss."}, 24, y, k); break;
    case Eyes::Narrow: stampPair(c, {".....", ".kkkk", "kwpk.", ".ss.."}, 24, y, k); break;
    case Eyes::Round:
      // Five rows instead of three or four, so it starts one row higher, at eyeY - 2.
      stampPair(c, {".kkk.", "kwwwk", "kwppk", "kwppk", ".kkk."}, 24, y - 1, k);
      break;
    case Eyes::Old: stampPair(c, {".....", ".kkk.", "k...k", "s...."}, 24, y, k); break;
    case Eyes::Calm: stampPair(c, {".....", "kkkkk", ".wpw.", ".sss."}, 24, y, k); break;
  }
}

void paintBrows(FaceCanvas& c, const FaceLook& look, const HeadShape& h, const StampInks& k) {
  const int y = h.eyeY - 4;
  switch (look.brows) {
    case Brows::Straight: stampPair(c, {"......", "hhhhh.", "dddd.."}, 23, y, k); break;
    // The left end of a pattern is the outer end of the brow. Here it sits high and the brow drops
    // towards the nose; the worried brow runs the other way.
    case Brows::Angry: stampPair(c, {"hh....", ".hhhh.", "..dhhh"}, 23, y, k); break;
    case Brows::Raised: stampPair(c, {".hhh..", "h...h.", "......"}, 23, y - 2, k); break;
    case Brows::Bushy: stampPair(c, {"hhhhhh", "hhhhhd", ".d.d.."}, 22, y, k); break;
    case Brows::Thin: stampPair(c, {"......", ".hhhh.", "......"}, 23, y, k); break;
    case Brows::Worried: stampPair(c, {"....hh", ".hhh..", "h....."}, 23, y, k); break;
  }
}

void paintNose(FaceCanvas& c, const FaceLook& look, const HeadShape& h, const StampInks& k) {
  const int y = h.eyeY + 3;
  // Stamped once, not mirrored, so that the light falls on the left of the nose and the shadow on
  // the right.
  if (look.build == Build::Round)
    stamp(c, {"..ls..", ".llls.", "slllss", ".s..s."}, 29, y, k);
  else
    stamp(c, {"..l.", "..ls", ".lls", "s..s"}, 29, y, k);
}

void paintMark(FaceCanvas& c, const FaceLook& look, const HeadShape& h, const StampInks& k) {
  switch (look.mark) {
    case Mark::None: break;
    case Mark::Scar:
      c.line(21, h.eyeY - 4, 27, h.eyeY + 7, kScar);
      c.line(22, h.eyeY - 4, 28, h.eyeY + 7, k.shadow);
      break;
    // Covers the right eye, whose middle column 37 has its centre at 37.5. The straps go first and
    // the patch over their ends; the single paler pixel is a glint.
    case Mark::Eyepatch:
      c.line(35, h.eyeY - 1, 21, h.eyeY - 6, kOutlineInk);
      c.line(40, h.eyeY, 44, h.eyeY - 1, kOutlineInk);
      c.ellipse(37.5, h.eyeY + 0.5, 3.2, 2.6, kOutlineInk);
      c.pixel(36, h.eyeY - 1, qRgb(80, 72, 68));
      break;
    case Mark::Blush:
      stampPair(c, {"rr.", ".rr"}, 21, h.eyeY + 4, k);
      break;
    case Mark::Wrinkles:
      c.linePair(27, h.eyeY - 7, 30, h.eyeY - 7, k.shadow);
      c.linePair(29, h.eyeY - 9, 31, h.eyeY - 9, k.shadow);
      c.linePair(26, h.mouthY - 3, 25, h.mouthY + 1, k.shadow);
      c.pixelPair(22, h.eyeY + 1, k.shadow);
      break;
  }
}

}  // namespace

// The values are matched to the StampInks fields by position alone. All are QRgb, so a swapped
// pair would still compile.
StampInks inksOf(const FaceLook& look) {
  const Ramp skin = rampOf(look.skin);
  const Ramp hair = rampOf(look.hair);
  return {kOutlineInk, kEyeWhite, kPupil, skin.dark, skin.light, hair.base, hair.dark,
          kLips,       kMouthInside, kBlush};
}

// Tests the pixel's centre against the ellipse. A broad build also gets a straight-sided jaw that
// narrows by 0.45 a row: ten rows below cy its half width is rx - 0.5 - 4.5 = rx - 5. Below chinY
// only the ellipse counts.
bool insideFace(const HeadShape& h, const FaceLook& look, int x, int y) {
  const double dx = (x + 0.5 - h.cx) / h.rx;
  const double dy = (y + 0.5 - h.cy) / h.ry;
  if (dx * dx + dy * dy <= 1.0) return true;
  // A square jaw fills the ellipse out towards its lower corners.
  if (look.build == Build::Broad && y >= h.cy && y <= h.chinY)
    return std::abs(x + 0.5 - h.cx) <= h.rx - 0.5 - (y - h.cy) * 0.45;
  return false;
}

void paintHead(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const Ramp skin = rampOf(look.skin);
  // Ears first, so the face's edge overlaps them.
  c.ellipse(h.cx - h.rx - 0.3, h.cy + 1.0, 2.3, 3.4, skin.base);
  c.ellipse(h.cx + h.rx + 0.3, h.cy + 1.0, 2.3, 3.4, skin.dark);
  // A dark pixel inside each ear. With rx at 11.5, 32 - 11.5 = 20.5 is cut to 20, which gives
  // column 19 and its mirror image 44.
  c.pixelPair(static_cast<int>(h.cx - h.rx) - 1, static_cast<int>(h.cy) + 1, skin.dark);
  for (int y = 0; y < kFace; ++y)
    for (int x = 0; x < kFace; ++x)
      if (insideFace(h, look, x, y)) c.pixel(x, y, skin.base);
  // Shadow on the side away from the light and under the chin.
  c.recolour(skin.base, skin.dark, [&](int x, int y) {
    // The same ellipse moved 2.5 left and 2 up; what falls outside it forms a crescent of shadow
    // on the right and below. recolour scans the whole canvas, so ear pixels in skin.base are
    // tested too.
    const double dx = (x + 0.5 - (h.cx - 2.5)) / h.rx;
    const double dy = (y + 0.5 - (h.cy - 2.0)) / h.ry;
    return dx * dx + dy * dy > 1.0;
  });
  c.recolour(skin.base, skin.light, [&](int x, int y) {
    // A small lit patch on the upper left of the face. It replaces skin.base only, so it can't eat
    // into the shadow just painted.
    const double dx = (x + 0.5 - (h.cx - 5.0)) / 3.0;
    const double dy = (y + 0.5 - (h.cy - 4.0)) / 2.0;
    return dx * dx + dy * dy <= 1.0;
  });
}

void paintFeatures(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const StampInks k = inksOf(look);
  paintEyes(c, look, h, k);
  paintBrows(c, look, h, k);
  paintNose(c, look, h, k);
  // Last, because the patch and the scar must lie over the eye and brow.
  paintMark(c, look, h, k);
}

void paintMouth(FaceCanvas& c, const FaceLook& look, const HeadShape& h) {
  const StampInks k = inksOf(look);
  const int y = h.mouthY - 1;
  // The patterns are eight wide from column 28 to 35, centred on the mirror line. They are stamped
  // whole, which lets the smirk be lopsided.
  switch (look.mouth) {
    case Mouth::Line: stamp(c, {"........", ".mmmmmm.", "..ssss.."}, 28, y, k); break;
    case Mouth::Frown: stamp(c, {"........", "..mmmm..", ".m....m.", "..ssss.."}, 28, y, k); break;
    case Mouth::Smile: stamp(c, {".m....m.", "..mmmm..", "..ssss.."}, 28, y, k); break;
    case Mouth::Grin: stamp(c, {".kkkkkk.", "kwwwwwwk", ".kkkkkk."}, 28, y, k); break;
    case Mouth::Shout:
      // Starts a row higher, so its five rows are centred on mouthY.
      stamp(c, {"..kkkk..", ".kwwwwk.", ".kiiiik.", "..kiik..", "...kk..."}, 28, y - 1, k);
      break;
    case Mouth::Smirk: stamp(c, {"......m.", ".mmmmm..", "..sss..."}, 28, y, k); break;
    case Mouth::Gape:
      stamp(c, {"..kkkk..", ".kiwwik.", ".kiiiik.", "..kkkk.."}, 28, y, k);
      break;
  }
}

}  // namespace pictures
