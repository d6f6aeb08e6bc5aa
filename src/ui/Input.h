#pragma once
// The window's inputs: the buttons of the menus, the OK button and the keys.

#include "ui/Display.h"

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

}  // namespace zolga
