// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/WindowCommands.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "input/Keys.h"

namespace zolga::desktop {

// Maps a key press to a window command, which the application-wide filter below then carries out
// through `act_`. Presses that map to None go on to the window that has the keyboard; the others
// are swallowed there.
WindowCommand WindowCommandOf(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  const bool keypad = mods & Qt::KeypadModifier;
  switch (e.key()) {
    case Qt::Key_F1: return WindowCommand::Help;
    // A modifier turns this key into None, so Alt+F4 is not taken for the strip.
    case Qt::Key_F4: return mods == Qt::NoModifier ? WindowCommand::AdviserStrip : WindowCommand::None;
    case Qt::Key_F5: return mods == Qt::NoModifier ? WindowCommand::ForceMarks : WindowCommand::None;
    case Qt::Key_F6: return mods == Qt::NoModifier ? WindowCommand::Language : WindowCommand::None;
    case Qt::Key_F11: return WindowCommand::FullScreen;
    // A plain + from the main keys is left to the windows; only Ctrl or the keypad makes it a
    // zoom.
    case Qt::Key_Plus: return ctrl || keypad ? WindowCommand::ZoomIn : WindowCommand::None;
    case Qt::Key_Equal: return ctrl ? WindowCommand::ZoomIn : WindowCommand::None;
    case Qt::Key_Minus: return ctrl || keypad ? WindowCommand::ZoomOut : WindowCommand::None;
    default: break;
  }
  if (!ctrl) return WindowCommand::None;
  // Ctrl+0 by the key's place too: on some layouts the top-row 0 types another character.
  if (e.key() == Qt::Key_0 || (!keypad && TopRowDigit(e.nativeScanCode()) == 0)) return WindowCommand::ZoomReset;
  return WindowCommand::None;
}

WindowCommands::WindowCommands(std::function<void(WindowCommand)> act) : act_(std::move(act)) {
  // The application object must exist before this is constructed, and still exist when the
  // destructor takes the filter off.
  QCoreApplication::instance()->installEventFilter(this);
}

WindowCommands::~WindowCommands() { QCoreApplication::instance()->removeEventFilter(this); }

bool WindowCommands::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    // Every release is noted, whatever its key, so that the next press of a command key can be
    // told from a repeat; the event itself still reaches its window.
    strokes_.release(static_cast<const QKeyEvent&>(*e));
    return false;
  }
  if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
  const auto& key = static_cast<const QKeyEvent&>(*e);
  const WindowCommand c = WindowCommandOf(key);
  if (c == WindowCommand::None) return false;
  // A held key acts once.
  if (strokes_.press(key)) act_(c);
  // Repeats are swallowed too, though they do not act, so no window sees a held command key.
  return true;
}

}  // namespace zolga::desktop
