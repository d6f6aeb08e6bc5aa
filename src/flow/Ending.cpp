#include "flow/Ending.h"

#include "engine/Game.h"

namespace zolga {

// Placeholders until the endings land.
void CheckGameEnd(Game&) {}
void AdvanceStaffRoll(Game&) {}
void ShowDefeat(Game&) {}

}  // namespace zolga
