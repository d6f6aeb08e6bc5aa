#include "ai/ComputerTurn.h"

#include "engine/Game.h"
#include "engine/TurnCycle.h"

namespace zolga {

// Placeholder until the computer players land: the country just ends its turn.
void ComputerTurn(Game& g) { AdvanceTurn(g); }

}  // namespace zolga
