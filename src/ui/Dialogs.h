#pragma once
// The three quantity dialogs: hire (frmHEI), sale (frmKOME), transport (frmINPUT).
#include "ui/Display.h"

namespace zolga {

struct Game;

void OpenTransportDialog(Game& g);
// The slider of `row` now stands at `value` (an arrow, the trough, or the thumb let go).
void SetSliderValue(Game& g, DialogId d, int row, int value);
// "全部": the slider of `row` to its maximum.
void SliderAll(Game& g, DialogId d, int row);
void DialogOk(Game& g, DialogId d);
void DialogCancel(Game& g, DialogId d);

}  // namespace zolga
