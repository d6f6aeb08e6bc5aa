#include "commands/Domestic.h"

#include "engine/Game.h"

namespace zolga {

// Placeholder until the domestic commands land.
void DomesticStep(Game&, int, int, int) {}

}  // namespace zolga
