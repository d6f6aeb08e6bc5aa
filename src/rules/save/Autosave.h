// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autosave: the game as 記録 would save it, written at the start of each of the
// player's country turns to a file of its own beside the slots, and 続きから at the
// title that resumes it.
namespace zolga {

struct Game;

// True while 記録 could save the game as it stands: the player's command menus are up
// and no dialog is open.
bool SaveAllowed(const Game& g);

// Writes the autosave of the game as it stands; false when it could not be written.
// The first failure since the last autosave written is told in the chronicle and on
// the adviser's strip, never in a box, and the game goes on.
bool WriteAutosave(Game& g);

// Shows 続きから at the title, with the slots' kind of hint, while the autosave can be
// loaded; hides it while there is none or it is damaged.
void OfferContinue(Game& g);

// 続きから: loads the autosave as a slot is loaded. A file that cannot be loaded after all
// is told as a slot's would be, and the button goes.
void ContinueGame(Game& g);

}  // namespace zolga
