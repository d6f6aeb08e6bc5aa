// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/ComputerTurn.h"

#include "ai/Levels.h"
#include "ai/Neighbours.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "flow/Calendar.h"

namespace zolga {

void ComputerTurn(Game& g) {
  GameState& s = g.s;
  const TurnNeighbours n = ScanNeighbours(s, s.currentCountry);
  if (s.aiLevel == 2) {
    Level2Turn(g);
    // Level2Turn returns nothing, so the phase tells whether it opened a battle. A declared battle
    // carries the turn on itself, and advancing here too would skip ahead.
    if (s.phase != phase::BattleDeclared) AdvanceTurn(g);
    return;
  }
  const TurnEnd end = s.aiLevel == 0 ? Level0Turn(g, n) : Level1Turn(g, n);
  if (end == TurnEnd::Advance) AdvanceTurn(g);
}

}  // namespace zolga
