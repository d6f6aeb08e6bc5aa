// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picking a country from the keyboard: its number typed as one digit and Enter, or as
// two digits, acts exactly as the mouse moved onto its marker and clicked there.

namespace zolga {

struct Game;

// Takes the key when it belongs to a pick from the keyboard (a digit or Enter while
// the game waits for a country, Escape anywhere); false leaves it to the menus and OK.
bool PickKey(Game& g, int keyCode);

}  // namespace zolga
