// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/TurnMarker.h"

#include "base/Game.h"
#include "router/PhaseTable.h"

namespace zolga {

// Checks the phase's row and the index range before current() reads the country; a country the
// player doesn't own gives -1.
int MarkedCountry(const Game& g) {
  const GameState& s = g.s;
  if (!PhaseRowOf(s.phase).ownTurn || s.currentCountry < 0 || s.currentCountry >= kCountries) return -1;
  if (s.current().owner != s.playerForce) return -1;
  return s.currentCountry;
}

}  // namespace zolga
