/*
 * Translates Qt key values into the game's codes, once for the main window and once for the
 * quantity dialogs; both give -1 for a key without a code.
 */
#include "desktop/Keys.h"

#include <QKeyEvent>

#include "router/Input.h"

namespace zolga::desktop {

int GameKeyCode(int qtKey, bool keypad) {
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return kKeyEnter;
  if (qtKey == Qt::Key_Escape) return kKeyEscape;
  // Relies on both digit runs being consecutive: 5 gives 48 + 1 + 4 = 53, or 101 on the keypad.
  if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9) return (keypad ? kKeyPad1 : kKeyDigit1) + (qtKey - Qt::Key_1);
  if (qtKey == Qt::Key_0) return keypad ? kKeyPad1 - 1 : kKeyDigit1 - 1;
  return -1;
}

int GameKeyCode(const QKeyEvent& e) { return GameKeyCode(e.key(), (e.modifiers() & Qt::KeypadModifier) != 0); }

int DialogKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the code is the same, so the direction must come from the
    // Shift modifier.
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
