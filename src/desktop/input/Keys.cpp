// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/Keys.h"

#include <QKeyEvent>

#include "router/Input.h"

namespace zolga::desktop {

namespace {
// Translates Qt key events into the game's codes. An event's top-row digit is tried first by scan
// code, then its Qt key goes through the table; dialogs and the player's aids have tables of their
// own. PhysicalKey gives KeyStrokes an identity for the key instead of a code.
constexpr quint32 kScanDigit1 = 10;  // "1" of the top row
constexpr quint32 kScanDigit0 = 19;  // "0", after "9"
}  // namespace

// `keypad` matters only for digits: Key_3 gives 51 from the main row and 99 from the keypad.
int GameKeyCode(int qtKey, bool keypad) {
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return kKeyEnter;
  if (qtKey == Qt::Key_Escape) return kKeyEscape;
  if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9) return (keypad ? kKeyPad1 : kKeyDigit1) + (qtKey - Qt::Key_1);
  // Each run of digit codes starts with 0, just before the code for 1.
  if (qtKey == Qt::Key_0) return keypad ? kKeyPad1 - 1 : kKeyDigit1 - 1;
  // The keys that move the map's focus and pick with it.
  switch (qtKey) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Backtab: return kKeyBackTab;
    case Qt::Key_Space: return kKeySpace;
    default: return -1;
  }
}

int TopRowDigit(quint32 nativeScanCode) {
#if defined(Q_OS_LINUX)
  // Scan code 12 gives 12 - 10 + 1 = 3; the 0 key follows 9, so it needs its own test.
  if (nativeScanCode >= kScanDigit1 && nativeScanCode < kScanDigit0) return static_cast<int>(nativeScanCode - kScanDigit1) + 1;
  if (nativeScanCode == kScanDigit0) return 0;
#else
  (void)nativeScanCode;
#endif
  return -1;
}

int GameKeyCode(const QKeyEvent& e) {
  const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
  // Keypad keys skip the scan code test and keep their separate codes.
  if (!keypad) {
    const int digit = TopRowDigit(e.nativeScanCode());
    if (digit >= 0) return kKeyDigit1 - 1 + digit;
  }
  // Shift+Tab comes as Tab with Shift from some window systems.
  if (e.key() == Qt::Key_Tab && (e.modifiers() & Qt::ShiftModifier)) return kKeyBackTab;
  return GameKeyCode(e.key(), keypad);
}

qint64 PhysicalKey(const QKeyEvent& e) {
  // Scan codes as negative numbers, kept apart from Qt's keys.
  if (e.nativeScanCode() != 0) return -static_cast<qint64>(e.nativeScanCode());
  return e.key();
}

AidKey AidKeyOf(int qtKey, Qt::KeyboardModifiers mods) {
  // The modifiers must match exactly, so Shift+F2 is no aid key.
  if (qtKey == Qt::Key_F2 && mods == Qt::NoModifier) return AidKey::Chronicle;
  if (qtKey == Qt::Key_F3 && mods == Qt::NoModifier) return AidKey::Standings;
  if (qtKey == Qt::Key_N && mods == Qt::ControlModifier) return AidKey::NewGame;
  return AidKey::None;
}

int DialogKeyCode(int qtKey) {
  switch (qtKey) {
    // Both directions give the same code here, unlike in GameKeyCode, so a caller cannot tell
    // Shift+Tab from the result.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    default: return -1;
  }
}

}  // namespace zolga::desktop
