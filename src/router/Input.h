#pragma once
// The window's inputs: the buttons of the menus, the OK button, the keys, the mouse on
// the map and the buttons of the quantity dialogs.

#include "base/Display.h"

namespace zolga {

struct Game;

// Key codes the key handler understands (the digits of the main keyboard, those of
// the numeric keypad, and Enter).
constexpr int kKeyEnter = 13;
constexpr int kKeyDigit1 = 49;
constexpr int kKeyDigit9 = 57;
constexpr int kKeyPad1 = 97;
constexpr int kKeyPad9 = 105;

// A click of button `index` of a menu frame. Ignored unless the frame and the button
// are visible and the button is enabled, and while a quantity dialog is open.
void ClickButton(Game& g, FrameId frame, int index);

// A click of comOK; ignored while it is hidden or a dialog is open.
void ClickOk(Game& g);

// The release of a key.
void KeyHandler(Game& g, int keyCode);

// Mouse handlers of picMAIN, positions in whole map pixels.
void MapMouseMove(Game& g, int x, int y);
void MapMouseDown(Game& g, bool leftButton, int x, int y);

// OK and 中止 of a quantity dialog act only in the dialog's own phase (14, 11, 9),
// hand the amount to the waiting step and then close the dialog.
void DialogOk(Game& g, DialogId d);
void DialogCancel(Game& g, DialogId d);

}  // namespace zolga
