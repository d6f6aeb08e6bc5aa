// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelFont.h"

#include <array>

namespace pictures {

namespace {

// Rows of each digit, top to bottom; bit 2 is the left column.
constexpr std::array<std::array<unsigned, kGlyphHeight>, 10> kDigits = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b011, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

}  // namespace

QSize outlinedTextSize(std::string_view digits) {
  const int n = static_cast<int>(digits.size());
  // No gap follows the last digit, and the 2 is the outline on both sides: "12" takes 2 * 3 + 1 +
  // 2 = 9 by 7 pixels.
  return {n * kGlyphWidth + (n - 1) * kGlyphGap + 2, kGlyphHeight + 2};
}

bool isGlyphPixel(std::string_view digits, int x, int y) {
  const int gx = x - 1;
  const int gy = y - 1;
  // Negatives must go before the division: -1 / 4 is 0 in C++, so the left outline column would
  // count as part of the first digit. The right end is checked below through the digit index.
  if (gx < 0 || gy < 0 || gy >= kGlyphHeight) return false;
  const int cell = kGlyphWidth + kGlyphGap;
  const int i = gx / cell;
  const int col = gx % cell;
  if (i >= static_cast<int>(digits.size()) || col >= kGlyphWidth) return false;
  // Characters must be '0' to '9', as they index the table directly.
  const unsigned row = kDigits[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)] - '0')]
                              [static_cast<std::size_t>(gy)];
  return (row >> (kGlyphWidth - 1 - col)) & 1u;
}

void drawOutlinedText(QImage& image, int left, int top, std::string_view digits, QColor ink,
                      QColor edge) {
  const QSize size = outlinedTextSize(digits);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      bool glyph = isGlyphPixel(digits, x, y);
      bool near = false;
      // Neighbours may lie outside the block, where isGlyphPixel returns false. Glyph pixels skip
      // the search, so ink wins over edge where both apply.
      for (int dy = -1; dy <= 1 && !glyph && !near; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (isGlyphPixel(digits, x + dx, y + dy)) near = true;
      // Pixels that are neither stay untouched, so the picture shows through.
      if (glyph)
        image.setPixelColor(left + x, top + y, ink);
      else if (near)
        image.setPixelColor(left + x, top + y, edge);
    }
  }
}

}  // namespace pictures
