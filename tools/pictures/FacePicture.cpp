// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceParts.h"
#include "Pictures.h"
#include "model/World.h"

namespace pictures {

namespace {

// The cells no hero uses stay this one colour.
constexpr QRgb kBlankCell = qRgb(0, 0, 0);

// Each painter covers or recolours what the earlier ones left, so the order of these calls is part
// of the picture.
QImage paintFace(const FaceLook& look) {
  FaceCanvas c(look.ground);
  const HeadShape head = headShapeOf(look);
  paintBehindHead(c, look, head);
  paintBody(c, look, head);
  paintHead(c, look, head);
  paintFeatures(c, look, head);
  paintBeard(c, look, head);
  paintMouth(c, look, head);
  paintMoustache(c, look, head);
  paintHeadgear(c, look, head);
  // Waits until every part is painted: the ink follows the finished silhouette, and no later part
  // can cover it.
  c.outline(kOutlineInk);
  c.backdrop(look.ground, look.halo, kMid, 26.0, 25.0);
  return c.image();
}

}  // namespace

QImage drawFaceSheet() {
  QImage sheet(10 * zolga::kFaceSize, 7 * zolga::kFaceSize, QImage::Format_RGB32);
  sheet.fill(kBlankCell);
  for (int h = 0; h < zolga::kRosterSize; ++h) {
    const QImage face = paintFace(HeroLooks[static_cast<std::size_t>(h)]);
    const zolga::Point at = zolga::faceOrigin(h);
    // Copied one to one without scaling, so kFaceSize must not exceed kFace: QImage::pixel needs
    // coordinates inside the image.
    for (int y = 0; y < zolga::kFaceSize; ++y)
      for (int x = 0; x < zolga::kFaceSize; ++x) sheet.setPixel(at.x + x, at.y + y, face.pixel(x, y));
  }
  return sheet;
}

}  // namespace pictures
