#include "commands/Military.h"

#include "engine/Game.h"

namespace zolga {

// Placeholder until the military commands land.
void MilitaryStep(Game&, int) {}

}  // namespace zolga
