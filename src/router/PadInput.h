// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game pad: each of its buttons does what a key or a click does, through the same
// routes. The d-pad and the left stick move the focus (through a menu's buttons, along the
// map's borders, between a dialog's sliders), A presses, B goes back, and in a quantity
// dialog the shoulders move the slider ten steps and Y is 全部.
#include <optional>
#include <span>

#include "base/PadButtons.h"

namespace zolga {

struct Game;

enum class PadAction { Up, Down, Left, Right, Press, Back, TenLess, TenMore, All, Handbook, Standings };

// The pad's layout: which button does what, and the handbook's word for it (a message id).
struct PadBinding {
  PadButton button;
  PadAction action;
  const char* what;
};
std::span<const PadBinding> PadLayout();
std::optional<PadAction> PadActionOf(PadButton b);

// A button of a pad of `family` pressed. False where the game has nothing for it and the
// window's own aid takes it: the handbook, the standings, and a B that nothing in the game
// takes (it closes a side window, as Esc does).
bool PadPress(Game& g, InputDevice family, PadButton b);
bool PadAct(Game& g, InputDevice family, PadAction a);

// The left stick pushed past its rest in the direction (dx, dy), y growing downwards: on the
// map the focus goes to the neighbour lying most nearly that way; elsewhere it counts as
// the d-pad's button nearest to it.
void PadStick(Game& g, InputDevice family, int dx, int dy);

// The keyboard or the mouse was used: the window names keys and clicks again.
void KeysUsed(Game& g);

}  // namespace zolga
