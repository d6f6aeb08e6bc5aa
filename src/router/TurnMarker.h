// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whose turn it is, for the ring the window draws round that country's marker.

namespace zolga {

struct Game;

// The country the player is commanding: from the ruler prompt through the menus, picks
// and dialogs of his own country's turn. -1 at the title and the new-game menus, while
// the computer moves, in battles, when a turn's result waits for OK, and in the ending.
int MarkedCountry(const Game& g);

}  // namespace zolga
