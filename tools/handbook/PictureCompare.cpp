// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureCompare.h"

#include <algorithm>
#include <cstdlib>

namespace zolga::handbook {

// Brings both pictures to one 32-bit form, stops at unequal sizes before any pixel is read, then
// counts the pixels off by more than kShade and grows a rectangle around them.
PictureDifference Difference(const QImage& fresh, const QImage& committed) {
  PictureDifference d;
  const QImage a = fresh.convertToFormat(QImage::Format_RGB32);
  const QImage b = committed.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size()) {
    d.sameSize = false;
    return d;
  }
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      // The worst channel decides, not the sum: 20 off in all three gives 20, within the 24 of
      // kShade.
      const int off = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
      if (off <= kShade) continue;
      ++d.off;
      d.where |= QRect(x, y, 1, 1);
    }
  }
  return d;
}

}  // namespace zolga::handbook
