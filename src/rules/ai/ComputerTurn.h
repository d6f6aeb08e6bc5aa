// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolga {

struct Game;

// The turn of a country the user does not own: ends with AdvanceTurn or opens a battle.
void ComputerTurn(Game& g);

}  // namespace zolga
