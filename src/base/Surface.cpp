// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Surface.h"

#include <algorithm>

namespace zolga {

// The corners may come in either order. A box wholly off the surface paints nothing: on a width of
// 100, columns 120 to 130 are clipped to 120 to 99, and the loop does not run.
void FillBox(Surface& dst, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, dst.width - 1);
  y2 = std::min(y2, dst.height - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) dst.set(x, y, colour);
}

namespace {
// The part of a source rectangle that lies on the source surface, as its own surface;
// pixels off the source read as black.
Surface Snapshot(const Surface& src, int sx, int sy, int w, int h) {
  Surface out(std::max(w, 0), std::max(h, 0), 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (src.contains(sx + x, sy + y)) out.set(x, y, src.at(sx + x, sy + y));
  return out;
}
}  // namespace

// Pixels off the source leave the destination as it was, whereas StretchRect paints them black.
// Reading from the snapshot keeps an overlapping copy from picking up pixels it has just written.
void CopyRect(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h) {
  const Surface part = Snapshot(src, sx, sy, w, h);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      if (src.contains(sx + x, sy + y) && dst.contains(dx + x, dy + y)) dst.set(dx + x, dy + y, part.at(x, y));
}

void StretchRect(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const Surface part = Snapshot(src, sx, sy, sw, sh);
  for (int y = 0; y < dh; ++y) {
    // Rounds down, so 2 source rows over 5 give 0, 0, 0, 1, 1, and the last row stays below sh.
    // The product is taken in long long so that large sizes do not overflow an int.
    const int py = static_cast<int>(static_cast<long long>(y) * sh / dh);
    for (int x = 0; x < dw; ++x) {
      const int px = static_cast<int>(static_cast<long long>(x) * sw / dw);
      if (dst.contains(dx + x, dy + y)) dst.set(dx + x, dy + y, part.at(px, py));
    }
  }
}

}  // namespace zolga
