// SPDX-License-Identifier: GPL-3.0-or-later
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
// And the keys of the player's aids: the digit 0 of either kind, Escape, and in the
// quantity dialogs Tab, Page Up/Down, End, Home and the arrows.
constexpr int kKeyDigit0 = 48;
constexpr int kKeyPad0 = 96;
constexpr int kKeyTab = 9;
constexpr int kKeyEscape = 27;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
// Space, and Tab with Shift (no key of its own: a code beyond every key's).
constexpr int kKeySpace = 32;
constexpr int kKeyBackTab = 1009;

// A prompt that another country's turn brings up unasked ignores the clicks and keys
// below that come before it is drawn and for a short while after (router/PromptGuard.h).

// A click of button `index` of a menu frame. Ignored unless the frame and the button
// are visible and the button is enabled, and while a quantity dialog is open.
void ClickButton(Game& g, FrameId frame, int index);

// A click of comOK; ignored while it is hidden or a dialog is open.
void ClickOk(Game& g);

// The release of a key. Where the game waits for a country picked on the map, typing
// its number (one digit and Enter, or two digits) acts as a left click on its marker;
// Escape acts as a right click on the map wherever one cancels.
void KeyHandler(Game& g, int keyCode);
// Whether Escape would do anything now: cancel on the map, forget a number half typed.
// Where it would not, the window may give it to one of its own aids.
bool EscapeActs(const Game& g);

// Ctrl+N: asks in a message box whether to give up the game under way; Yes returns to
// the title exactly as the program's start does, No changes nothing. Works in every
// phase; false (nothing asked) while a quantity dialog is open.
bool AskNewGame(Game& g);

// A key pressed in an open quantity dialog: Tab (backwards with Shift) moves between
// its sliders, the arrows move the slider by 1 and Page Up/Down by 10, End is "全部",
// Home gives 0, Enter is OK and Escape 中止.
void DialogKey(Game& g, DialogId d, int keyCode, bool shift = false);

// The mouse came to rest on (or the keyboard focus moved to) button `index` of a menu
// frame; -1 when it left every button. Only the adviser strip listens.
void PointAtButton(Game& g, FrameId frame, int index);

// Words the adviser strip (g.ui.aids.advice) anew when something it tells has changed;
// otherwise it costs a comparison. Every input and tick here calls it; a front end calls
// it after changing the state itself (the load, a dialog's slider). `userActed`: a click
// or a key, which takes the month end's income off the strip.
void RefreshAdvice(Game& g, bool userActed = false);

// Mouse handlers of picMAIN, positions in whole map pixels. Leaving the map takes the
// hovered country's name off it.
void MapMouseMove(Game& g, int x, int y);
void MapMouseDown(Game& g, bool leftButton, int x, int y);
void MapMouseLeave(Game& g);

// OK and 中止 of a quantity dialog act only in the dialog's own phase (14, 11, 9),
// hand the amount to the waiting step and then close the dialog.
void DialogOk(Game& g, DialogId d);
void DialogCancel(Game& g, DialogId d);

}  // namespace zolga
