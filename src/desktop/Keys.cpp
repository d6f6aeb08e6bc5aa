#include "desktop/Keys.h"

#include <QKeyEvent>

#include "router/Input.h"

namespace zolga::desktop {

int GameKeyCode(int qtKey, bool keypad) {
  if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return kKeyEnter;
  if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9) return (keypad ? kKeyPad1 : kKeyDigit1) + (qtKey - Qt::Key_1);
  if (qtKey == Qt::Key_0) return keypad ? kKeyPad1 - 1 : kKeyDigit1 - 1;
  return -1;
}

int GameKeyCode(const QKeyEvent& e) { return GameKeyCode(e.key(), (e.modifiers() & Qt::KeypadModifier) != 0); }

}  // namespace zolga::desktop
