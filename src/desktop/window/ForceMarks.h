// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mark over each marker telling its force by shape, not by colour alone: a disc, a
// triangle, a cross and a ring, in black or white, whichever stands out more from the
// force's colour. Like the ring and the truce sign it is drawn by the window over the
// core's map, in whole map pixels, inside the marker's own square.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <vector>

class QPainter;

namespace zolga::desktop {

struct ForceMark {
  QPoint marker;  // the top left corner of the marker's square, in map pixels
  int force;      // 0 to 3
  bool operator==(const ForceMark&) const = default;
};

// Whether the marks are shown, as the settings keep it between runs; off at first.
bool ForceMarksShown();
void SaveForceMarksShown(bool shown);

// The mark's pixels, inside the square and clear of its edge.
std::vector<QRect> ForceMarkPixels(const ForceMark& m);
QRect ForceMarkBounds(const ForceMark& m);
// Black or white: the one farther in lightness from the force's colour.
QColor ForceMarkInk(int force);

void DrawForceMark(QPainter& p, const ForceMark& m);

}  // namespace zolga::desktop
