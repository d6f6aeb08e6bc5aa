#include "commands/Info.h"

#include "engine/Game.h"

namespace zolga {

// Placeholders until the country information lands.
void AskInfoTarget(Game&) {}
void InfoStep(Game&, int) {}

}  // namespace zolga
