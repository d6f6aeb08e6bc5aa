// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autosaves: the game as 記録 would save it, written at the start of each of the
// player's country turns to files of their own beside the slots, the last three kept;
// 続きから at the title resumes the newest, and the two buttons under it the two before.
namespace zolga {

struct Game;

// True while 記録 could save the game as it stands: the player's command menus are up
// and no dialog is open.
bool SaveAllowed(const Game& g);

// Writes the autosave of the game as it stands; false when it could not be written.
// A new turn moves the autosaves before it one place back first; the same turn
// autosaved again (at the close) takes its own place. The first failure since the last
// autosave written is told in the chronicle and on the adviser's strip, never in a
// box, and the game goes on.
bool WriteAutosave(Game& g);

// Shows 続きから at the title, with the slots' kind of hint, for the newest autosave that
// loads, and under it a button for each of the older ones that load, captioned with the
// turn it begins; hides those there are none for.
void OfferContinue(Game& g);

// 続きから (`older` 0) or an older autosave's button (1, 2): loads that autosave as a
// slot is loaded. A file that cannot be loaded after all is told as a slot's would be,
// and the buttons are offered anew.
void ContinueGame(Game& g, int older = 0);

}  // namespace zolga
