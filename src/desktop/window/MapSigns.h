// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window draws over the map, outside the core's surface: the ring round the
// acting country's marker and the sign of a truce. Both are laid out in map pixels and
// drawn as whole blocks, so at a zoom of N they are N times their size and as sharp as
// the map.
//
// The map picture draws each marker as a 9 x 9 square in a black frame two pixels wide,
// and keeps a lane one pixel wide round the frame clear of the country's number. The
// ring and the sign stay inside the frame and its lane, so neither covers a number.
#include <QPoint>
#include <QRect>
#include <vector>

class QPainter;

namespace zolga::desktop {

struct TruceSign {
  QPoint marker;  // the top left corner of the marker's square, in map pixels
  int months;     // the truce's months left
  bool operator==(const TruceSign&) const = default;
};

// The ring: the lane and the frame's outer line in white, its corners cut round.
std::vector<QRect> RingPixels(QPoint marker);
// The sign, a white flag on its pole over the frame's top right corner, carries the
// months in black: these are the digit's pixels.
std::vector<QRect> TruceDigitPixels(const TruceSign& t);
// What either covers, in map pixels.
QRect RingBounds(QPoint marker);
QRect TruceSignBounds(const TruceSign& t);

// Draws with the painter in map pixels (one unit per map pixel).
void DrawRing(QPainter& p, QPoint marker);
void DrawTruceSign(QPainter& p, const TruceSign& t);

}  // namespace zolga::desktop
