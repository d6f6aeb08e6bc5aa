// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity dialogs from the keyboard: every key does what a click of the dialog's
// own controls does.
#include "base/Game.h"
#include "router/Input.h"
#include "view/Dialogs.h"

namespace zolga {

void DialogKey(Game& g, DialogId d, int keyCode, bool shift) {
  QuantityDialog& dlg = g.ui.dialog(d);
  if (!dlg.open || dlg.rows.empty()) return;
  const int rows = static_cast<int>(dlg.rows.size());
  const int row = dlg.focus;
  const int value = dlg.rows[static_cast<std::size_t>(row)].value;
  switch (keyCode) {
    case kKeyTab: dlg.focus = (row + (shift ? rows - 1 : 1)) % rows; break;
    case kKeyRight:
    case kKeyUp: SetSliderValue(g, d, row, value + 1); break;
    case kKeyLeft:
    case kKeyDown: SetSliderValue(g, d, row, value - 1); break;
    case kKeyPageUp: SetSliderValue(g, d, row, value + kSliderLargeStep); break;
    case kKeyPageDown: SetSliderValue(g, d, row, value - kSliderLargeStep); break;
    case kKeyEnd: SliderAll(g, d, row); break;
    case kKeyHome: SetSliderValue(g, d, row, 0); break;
    case kKeyEnter: DialogOk(g, d); break;
    case kKeyEscape: DialogCancel(g, d); break;
    default: break;
  }
  RefreshAdvice(g, true);
}

}  // namespace zolga
