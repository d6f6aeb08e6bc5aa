// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of a portrait, painted in this order: what lies behind the head,
// the body, the head and face, the facial hair, and what is worn on the head.
#include "FaceCanvas.h"
#include "FaceLook.h"
#include "FaceStamp.h"

namespace pictures {

// Colours every portrait shares.
inline constexpr QRgb kOutlineInk = qRgb(24, 16, 14);
inline constexpr QRgb kEyeWhite = qRgb(240, 236, 222);
inline constexpr QRgb kPupil = qRgb(20, 14, 12);
inline constexpr QRgb kLips = qRgb(130, 52, 44);
inline constexpr QRgb kMouthInside = qRgb(70, 20, 20);
inline constexpr QRgb kGold = qRgb(232, 188, 60);
inline constexpr QRgb kCloth = qRgb(236, 232, 216);

// Where the head sits and how big it is, from the build.
struct HeadShape {
  double cx = kMid;
  double cy = 31.0;
  double rx;      // half width of the face
  double ry;      // half height of the face
  int eyeY;       // top row of the eyes
  int mouthY;     // row of the mouth
  int chinY;      // lowest row of the face
  int shoulder;   // column where the shoulders end; smaller is broader
};

HeadShape headShapeOf(const FaceLook& look);

// The stamp colours of this hero's face.
StampInks inksOf(const FaceLook& look);

// True inside the face (the head without ears), for shading that follows it.
bool insideFace(const HeadShape& h, const FaceLook& look, int x, int y);

void paintBehindHead(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintBody(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintHead(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
// Eyes, brows, nose and marks; the mouth comes after the beard, the
// moustache after the mouth.
void paintFeatures(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintBeard(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintMouth(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintMoustache(FaceCanvas& c, const FaceLook& look, const HeadShape& h);
void paintHeadgear(FaceCanvas& c, const FaceLook& look, const HeadShape& h);

}  // namespace pictures
