// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's keys as the game's key codes: digits 0 to 9 of the main keyboard (48 to 57) and
// of the keypad (96 to 105), Enter (13) and Escape (27), and for the map's focus the
// arrows, Tab, Shift+Tab and Space; in the quantity dialogs also Page Up/Down, Home and
// End. The top-row digits are known by their
// place on the keyboard, so they work on every layout and with Shift held.
#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;

namespace zolga::desktop {

// The game's code for the key, or -1 for a key the game has no code for.
int GameKeyCode(int qtKey, bool keypad);
int GameKeyCode(const QKeyEvent& e);
// The code of a key a quantity dialog answers, or -1.
int DialogKeyCode(int qtKey);

// The keys of the player's aids that the main window answers on their press.
enum class AidKey { None, Chronicle, Standings, NewGame };
AidKey AidKeyOf(int qtKey, Qt::KeyboardModifiers mods);
// All sound off and on, in every window of the game.
inline constexpr Qt::Key kMuteKey = Qt::Key_M;

// The digit (1 to 9, 0 for the key after 9) of the top-row key with this native scan
// code, or -1. The codes are those of X11 and Wayland (evdev + 8).
int TopRowDigit(quint32 nativeScanCode);

// The physical key of an event: its native scan code when it has one, else its Qt key.
// A release is matched to its press by this, whatever Shift did to the character.
qint64 PhysicalKey(const QKeyEvent& e);

}  // namespace zolga::desktop
