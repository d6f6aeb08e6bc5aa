#pragma once
// Qt's keys as the game's key codes: digits 0 to 9 of the main keyboard (48 to 57) and
// of the keypad (96 to 105), Enter (13) and Escape (27); in the quantity dialogs also
// Tab, the arrows, Page Up/Down, Home and End.
class QKeyEvent;

namespace zolga::desktop {

// The game's code for the key, or -1 for a key the game has no code for.
int GameKeyCode(int qtKey, bool keypad);
int GameKeyCode(const QKeyEvent& e);
// The code of a key a quantity dialog answers, or -1.
int DialogKeyCode(int qtKey);

}  // namespace zolga::desktop
