// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture surface in plain pixels (0xRRGGBB), with the raster operations the game draws with.
#include <cstdint>
#include <vector>

namespace zolga {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Surface() = default;
  Surface(int w, int h, std::uint32_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void set(int x, int y, std::uint32_t c) { pixels[static_cast<std::size_t>(y * width + x)] = c; }
  bool operator==(const Surface&) const = default;
};

// Filled box in one colour, both corners included; clipped to the surface.
void FillBox(Surface& dst, int x1, int y1, int x2, int y2, std::uint32_t colour);

// Plain copy of a w x h rectangle; source and destination may be the same surface.
void CopyRect(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h);

// Copy into a rectangle of another size by repeating pixels (nearest neighbour, no
// smoothing); works from a copy of the source, so the two rectangles may overlap.
void StretchRect(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh);

}  // namespace zolga
