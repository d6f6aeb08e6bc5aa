// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three quantity dialogs: hire (frmHEI), sale (frmKOME), transport (frmINPUT).
// An opener sets the rows and `open`; the window shows the dialog modally while it is
// open. Its OK and 中止 are routed with the other inputs.
#include <string>

#include "base/Display.h"
#include "text/Translate.h"

namespace zolga {

struct Game;

// No slider offers more than this many steps.
constexpr int kSliderLimit = 9999;
// The steps of a click in a slider's trough, and of Page Up and Page Down.
constexpr int kSliderLargeStep = 10;

void OpenTransportDialog(Game& g);
// The hire and sale dialogs for the current country; the caller sets the phase.
void OpenHireDialog(Game& g);
void OpenSaleDialog(Game& g);
// The slider of `row` now stands at `value` (an arrow, the trough, or the thumb let go),
// kept within 0 and the row's maximum; the label follows when the value changed.
void SetSliderValue(Game& g, DialogId d, int row, int value);
// "全部": the slider of `row` to its maximum.
void SliderAll(Game& g, DialogId d, int row);

// The goods one slider step of row `row` stands for: 10 gold or food, 1 soldier.
int SliderUnit(DialogId d, int row);
// The fixed texts of the dialog windows.
// TRANSLATORS: the title of the game's dialogs and message boxes: the game's name.
inline constexpr const char* kDialogTitle = N_("ゾルガ");
std::string DialogHeading(DialogId d);

}  // namespace zolga
