// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small hand-drawn pixel patterns (eyes, brows, mouths) stamped onto a face.
#include <initializer_list>
#include <string_view>

#include "FaceCanvas.h"

namespace pictures {

// The colours a pattern's letters stand for; '.' and ' ' leave the pixel.
struct StampInks {
  QRgb ink;      // k: lines
  QRgb white;    // w: eye white, teeth
  QRgb pupil;    // p
  QRgb shadow;   // s: skin in shadow
  QRgb light;    // l: lit skin
  QRgb hair;     // h: brows and beards
  QRgb hairDark; // d
  QRgb lips;     // m
  QRgb inside;   // i: inside of an open mouth
  QRgb blush;    // r
};

// Paints `rows` with its top left at (x, y).
void stamp(FaceCanvas& c, std::initializer_list<std::string_view> rows, int x, int y,
           const StampInks& inks);

// Paints `rows` at (x, y) and its mirror image on the other side of the face.
void stampPair(FaceCanvas& c, std::initializer_list<std::string_view> rows, int x, int y,
               const StampInks& inks);

}  // namespace pictures
