// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Surface.h"

namespace zolga {
namespace {

// Checks stretching, copying and filling on pixel surfaces. Each pixel of a numbered surface holds
// y * 1000 + x, so a value found in the result tells which source pixel it came from. Where source
// and target are the same surface, or only some pixels may change, a copy taken beforehand serves
// as the reference.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, static_cast<std::uint32_t>(y * 1000 + x));
  return s;
}

TEST(Surface, StretchRepeatsPixelsAndWorksFromACopyWhenRegionsOverlap) {
  // The battle picture: 130 x 80 at (95, 80) stretched over the whole 320 x 240 surface.
  Surface s = Numbered(320, 240);
  const Surface before = s;
  StretchRect(s, 0, 0, 320, 240, s, 95, 80, 130, 80);
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 3) {
      // Integer division rounds down: x = 319 gives 95 + 129 = 224, the last column of the source
      // region and not one past it.
      const int sx = 95 + x * 130 / 320;
      const int sy = 80 + y * 80 / 240;
      ASSERT_EQ(s.at(x, y), before.at(sx, sy)) << x << "," << y;
    }
  EXPECT_EQ(s.at(319, 239), before.at(224, 159));
}

TEST(Surface, DoublingAFaceGivesTwoByTwoBlocks) {
  const Surface face = Numbered(64, 64);
  Surface map(320, 240);
  StretchRect(map, 0, 0, 128, 128, face, 0, 0, 64, 64);
  EXPECT_EQ(map.at(0, 0), face.at(0, 0));
  EXPECT_EQ(map.at(1, 1), face.at(0, 0));
  EXPECT_EQ(map.at(2, 1), face.at(1, 0));
  EXPECT_EQ(map.at(127, 127), face.at(63, 63));
}

TEST(Surface, CopiesAndBoxesAreClippedToTheSurface) {
  Surface s(10, 10, 1);
  FillBox(s, 8, 8, 20, 20, 7);
  EXPECT_EQ(s.at(9, 9), 7u);
  EXPECT_EQ(s.at(7, 7), 1u);
  const Surface src = Numbered(4, 4);
  CopyRect(s, -2, -2, src, 0, 0, 4, 4);
  // The two rows and columns off the surface are skipped in the source too, so (0, 0) gets source
  // pixel (2, 2).
  EXPECT_EQ(s.at(0, 0), src.at(2, 2));
  const Surface before = s;
  CopyRect(s, 0, 0, src, 3, 3, 4, 4);  // partly off the source: only the real pixel copies
  EXPECT_EQ(s.at(0, 0), src.at(3, 3));
  EXPECT_EQ(s.at(1, 1), before.at(1, 1));
  EXPECT_EQ(s.at(1, 0), before.at(1, 0));
}

}  // namespace
}  // namespace zolga
