// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PadControl.h"

#include <QApplication>
#include <QKeyEvent>

#include "desktop/DesktopGame.h"
#include "router/PadInput.h"

namespace zolga::desktop {

// Feeds pad presses and stick moves to the game and keeps the visible focus in step. Device
// callbacks arrive in pressed and stick, which drop input once the game is closing, then refresh
// and move the focus. A press is offered first to a modal message box, then to an open handbook,
// then to the game. An application-wide event filter hands the aids back to the keyboard on real
// keys, clicks or wheel turns.
PadControl::PadControl(DesktopGame& game) : game_(game) {
  devices_ = std::make_unique<PadDevices>(PadEvents{[this](InputDevice f, PadButton b) { pressed(f, b); },
                                                    [this](InputDevice f, int dx, int dy) { stick(f, dx, dy); },
                                                    nullptr});
  const QString script = qEnvironmentVariable("ZOLGA_PAD_SCRIPT");
  if (!script.isEmpty()) script_ = std::make_unique<PadScript>(script, *devices_);
  qApp->installEventFilter(this);
}

PadControl::~PadControl() {
  qApp->removeEventFilter(this);
  // The script was built on *devices_, so it goes before them.
  script_.reset();
  devices_.reset();
}

bool PadControl::eventFilter(QObject*, QEvent* e) {
  const QEvent::Type t = e->type();
  // Once the device is Keys again this fails, so ordinary typing costs no extra refresh.
  if ((t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::Wheel) && !typing_ &&
      game_.game().ui.aids.device != InputDevice::Keys && !game_.closing()) {
    KeysUsed(game_.game());
    game_.refresh();
  }
  // Only watches: the event still reaches its widget.
  return false;
}

bool PadControl::toMessageBox(PadButton b) {
  // A modal window of Qt's own (a question, a slot's word): the pad types at it.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return false;
  // The game's own dialogs are modal too, but their presses belong to PadPress.
  for (DialogId d : {DialogId::HEI, DialogId::KOME, DialogId::INPUT})
    if (game_.dialogWindow(d) == modal) return false;
  int key;
  switch (b) {
    case PadButton::A: key = Qt::Key_Return; break;
    case PadButton::B: key = Qt::Key_Escape; break;
    case PadButton::Up:
    case PadButton::Left: key = Qt::Key_Backtab; break;
    case PadButton::Down:
    case PadButton::Right: key = Qt::Key_Tab; break;
    // Swallowed, so the game behind the box does not act on it.
    default: return true;
  }
  QWidget* to = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : modal;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  // sendEvent runs the application's filter before it returns; without the flag these keys would
  // count as the keyboard's.
  typing_ = true;
  QApplication::sendEvent(to, &press);
  QApplication::sendEvent(to, &release);
  typing_ = false;
  return true;
}

void PadControl::pressed(InputDevice family, PadButton b) {
  if (game_.closing()) return;
  if (toMessageBox(b)) return;
  MainWindow& w = game_.window();
  // The handbook open over the game: Start and B close it, as F1 and Esc do.
  if (w.help() != nullptr && w.help()->isVisible() && (b == PadButton::Start || b == PadButton::B)) {
    w.runCommand(WindowCommand::Help);
    return;
  }
  Game& g = game_.game();
  if (!PadPress(g, family, b)) {
    switch (*PadActionOf(b)) {
      case PadAction::Handbook: w.runCommand(WindowCommand::Help); break;
      case PadAction::Standings: game_.standingsRequested(); break;
      default: game_.closeSideWindow(); break;
    }
  }
  game_.refresh();
  showFocus();
}

void PadControl::stick(InputDevice family, int dx, int dy) {
  // A modal window blocks the stick unless one of the game's dialogs is open.
  if (game_.closing() || (QApplication::activeModalWidget() != nullptr && !game_.game().ui.anyDialogOpen())) return;
  PadStick(game_.game(), family, dx, dy);
  game_.refresh();
  showFocus();
}

void PadControl::showFocus() {
  const Aids& aids = game_.game().ui.aids;
  if (aids.pointedFrame < 0 || aids.pointedButton < 0) return;
  MenuFrame& f = game_.window().frame(static_cast<FrameId>(aids.pointedFrame));
  // With 5 buttons, indices 0 to 4 pass and 5 stops here.
  if (aids.pointedButton >= f.buttonCount()) return;
  QPushButton& button = f.button(aids.pointedButton);
  if (button.isVisible() && !button.hasFocus()) button.setFocus(Qt::TabFocusReason);
}

}  // namespace zolga::desktop
