#include "ui/Dialogs.h"

#include "engine/Game.h"

namespace zolga {

// Placeholders until the quantity dialogs land.
void OpenTransportDialog(Game&) {}
void SetSliderValue(Game&, DialogId, int, int) {}
void SliderAll(Game&, DialogId, int) {}
void DialogOk(Game&, DialogId) {}
void DialogCancel(Game&, DialogId) {}

}  // namespace zolga
