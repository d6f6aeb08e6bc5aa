// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceStamp.h"

namespace pictures {

namespace {

// Turns rows of letters into canvas pixels. The two public functions share one loop and differ
// only in whether each pixel is also mirrored. For every letter the loop looks up an ink and skips
// those without one, so whatever was painted there before shows through.
bool inkOf(char letter, const StampInks& k, QRgb& out) {
  switch (letter) {
    case 'k': out = k.ink; return true;
    case 'w': out = k.white; return true;
    case 'p': out = k.pupil; return true;
    case 's': out = k.shadow; return true;
    case 'l': out = k.light; return true;
    case 'h': out = k.hair; return true;
    case 'd': out = k.hairDark; return true;
    case 'm': out = k.lips; return true;
    case 'i': out = k.inside; return true;
    case 'r': out = k.blush; return true;
    default: return false;
  }
}

void paint(FaceCanvas& c, std::initializer_list<std::string_view> rows, int x, int y,
           const StampInks& inks, bool mirrored) {
  int row = 0;
  for (std::string_view r : rows) {
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
      QRgb colour;
      // `colour` is set only when inkOf returns true, so this check must come before any use of
      // it.
      if (!inkOf(r[static_cast<std::size_t>(i)], inks, colour)) continue;
      // The mirror image is made pixel by pixel: a letter at column 24 also lands on 39, so the
      // pattern appears reversed on the right.
      if (mirrored)
        c.pixelPair(x + i, y + row, colour);
      else
        c.pixel(x + i, y + row, colour);
    }
    ++row;
  }
}

}  // namespace

void stamp(FaceCanvas& c, std::initializer_list<std::string_view> rows, int x, int y,
           const StampInks& inks) {
  paint(c, rows, x, y, inks, false);
}

void stampPair(FaceCanvas& c, std::initializer_list<std::string_view> rows, int x, int y,
               const StampInks& inks) {
  paint(c, rows, x, y, inks, true);
}

}  // namespace pictures
