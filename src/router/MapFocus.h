// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's focus on the map, for a player who cannot point: where the game waits for
// a country, one country holds the focus (the acting one at first). The arrows move it
// along the borders to the neighbour lying that way, Tab and Shift+Tab through the
// numbers, and Enter or Space picks it exactly as a click on its marker does. Digits keep
// their meaning.

namespace zolga {

struct Game;

// True where a left click on the map would pick a country and nothing else takes keys.
bool WaitsForPick(const Game& g);

// The focus follows the game: it comes to the acting country when a pick begins and
// leaves the map when the pick is over. Called after every input and tick.
void FollowMapFocus(Game& g);

// Takes an arrow, Tab, Shift+Tab, Space, or an Enter with no number typed, while the game
// waits for a pick; false leaves the key to the others.
bool MapFocusKey(Game& g, int keyCode);

// Moves the focus to the neighbour lying most nearly in the direction (dx, dy), as an
// arrow does; false (nothing moved) unless the game waits for a pick.
bool MapFocusToward(Game& g, int dx, int dy);

// The neighbour of `country` that lies most nearly in the direction (dx, dy) on the map,
// within a quarter turn of it, or -1.
int NeighbourToward(const Game& g, int country, int dx, int dy);

}  // namespace zolga
