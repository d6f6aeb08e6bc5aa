#pragma once
// Qt's keys as the game's key codes: digits 1 to 9 of the main keyboard (49 to 57) and
// of the keypad (97 to 105), and Enter (13).
class QKeyEvent;

namespace zolga::desktop {

// The game's code for the key, or -1 for a key the game has no code for.
int GameKeyCode(int qtKey, bool keypad);
int GameKeyCode(const QKeyEvent& e);

}  // namespace zolga::desktop
