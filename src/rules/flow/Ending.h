// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Victory with the staff roll, and defeat.

namespace zolga {

struct Game;

// The last step of RefreshMap: notes the user's defeat, or starts the ending.
void CheckGameEnd(Game& g);
// The tick's step for the pages of the staff roll.
void AdvanceStaffRoll(Game& g);
// The turn announcement once the user's force owns no country.
void ShowDefeat(Game& g);

}  // namespace zolga
