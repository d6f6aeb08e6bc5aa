// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's load and close events, as the game sees them.

namespace zolga {

struct Game;

// The load event: the second-copy test and the title (FormLoad), with 続きから offered
// while there is an autosave to resume.
void LoadEvent(Game& g);

// The close event: true when the window may close now. Where 記録 could save the game,
// the autosave is written once more. In the middle of anything else under way, where a
// save is impossible, the message box asks first (No is the default) and says from where
// the game would resume; the game goes on while it asks. Outside a game the window
// closes without a word.
bool MayClose(Game& g);

// The end the player did not ask for here (a logout, a shutdown, a closed terminal):
// where 記録 could save the game, the autosave is written once more; nothing is asked.
void SaveBeforeTheEnd(Game& g);

}  // namespace zolga
