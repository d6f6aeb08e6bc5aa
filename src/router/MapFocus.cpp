// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/MapFocus.h"

#include <cmath>

#include "base/Game.h"
#include "base/Phases.h"
#include "model/Borders.h"
#include "router/Input.h"
#include "router/PhaseTable.h"
#include "router/TurnMarker.h"

namespace zolga {

namespace {
bool Valid(int c) { return c >= 0 && c < kCountries; }

// Where the focus starts: the country whose turn it is, else the first.
int StartingCountry(const Game& g) {
  const int marked = MarkedCountry(g);
  if (Valid(marked)) return marked;
  // With no marked country, PickForce passes over the current one and starts at country 0.
  return Valid(g.s.currentCountry) && g.s.phase != phase::PickForce ? g.s.currentCountry : 0;
}

void MoveTo(Game& g, int c) {
  // NeighbourToward gives -1 when no neighbour lies that way; the focus then stays put.
  if (!Valid(c)) return;
  g.ui.aids.mapFocus = c;
  // The label over the map and the strip tell of it, as the pointer resting there would.
  const Country& k = g.s.country(c);
  MapMouseMove(g, k.markerX + 4, k.markerY + 4);
}

void Pick(Game& g, int c) {
  const Country& k = g.s.country(c);
  // The move records the pointer at the marker first, so after the click FollowPointer looks there
  // and not at the old spot.
  MapMouseMove(g, k.markerX + 4, k.markerY + 4);
  MapMouseDown(g, true, k.markerX + 4, k.markerY + 4);
}
}  // namespace

bool WaitsForPick(const Game& g) {
  if (PhaseRowOf(g.s.phase).leftClick == nullptr || g.ui.okVisible || g.ui.anyDialogOpen()) return false;
  for (const Frame& f : g.ui.frames)
    if (f.visible) return false;
  return true;
}

void FollowMapFocus(Game& g) {
  int& focus = g.ui.aids.mapFocus;
  if (!WaitsForPick(g)) {
    // Forgetting the focus here makes the next pick begin at StartingCountry again.
    focus = -1;
  } else if (!Valid(focus)) {
    focus = StartingCountry(g);
  }
}

int NeighbourToward(const Game& g, int country, int dx, int dy) {
  if (!Valid(country) || (dx == 0 && dy == 0)) return -1;
  const Country& from = g.s.country(country);
  int best = -1;
  double bestCos = 0;
  double bestDistance = 0;
  for (int n : BorderTable[static_cast<std::size_t>(country)]) {
    const Country& to = g.s.country(n);
    const double vx = to.markerX - from.markerX, vy = to.markerY - from.markerY;
    const double distance = std::hypot(vx, vy);
    // Markers on the same spot have no direction, and the division below would be by zero.
    if (distance == 0) continue;
    // Cosine of the angle between arrow and neighbour. With the right arrow (1, 0), a marker 40
    // right and 30 down gives 40 / 50 = 0.8 and beats one 30 right and 40 down with 0.6.
    const double cos = (vx * dx + vy * dy) / (distance * std::hypot(dx, dy));
    // Within a quarter turn of the arrow; the straightest, then the nearest.
    if (cos <= 0) continue;
    // The margin treats cosines that differ only by rounding as equal, so distance decides between
    // them.
    if (best < 0 || cos > bestCos + 1e-9 || (std::abs(cos - bestCos) <= 1e-9 && distance < bestDistance)) {
      best = n;
      bestCos = cos;
      bestDistance = distance;
    }
  }
  return best;
}

bool MapFocusToward(Game& g, int dx, int dy) {
  // Gives mapFocus a valid country before it is used: the stick arrives here without passing
  // MapFocusKey.
  FollowMapFocus(g);
  if (!WaitsForPick(g)) return false;
  MoveTo(g, NeighbourToward(g, g.ui.aids.mapFocus, dx, dy));
  return true;
}

bool MapFocusKey(Game& g, int keyCode) {
  FollowMapFocus(g);
  if (!WaitsForPick(g)) return false;
  const int focus = g.ui.aids.mapFocus;
  switch (keyCode) {
    case kKeyLeft: return MapFocusToward(g, -1, 0);
    case kKeyRight: return MapFocusToward(g, 1, 0);
    case kKeyUp: return MapFocusToward(g, 0, -1);
    case kKeyDown: return MapFocusToward(g, 0, 1);
    case kKeyTab: MoveTo(g, (focus + 1) % kCountries); return true;
    // Adding kCountries keeps the left side of % from going negative: from 0 it steps to
    // kCountries - 1.
    case kKeyBackTab: MoveTo(g, (focus + kCountries - 1) % kCountries); return true;
    case kKeySpace:
    case kKeyEnter: Pick(g, focus); return true;
    default: return false;
  }
}

}  // namespace zolga
