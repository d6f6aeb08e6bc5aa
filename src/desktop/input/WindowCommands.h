// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that work the window rather than the game: zoom, full screen, the adviser's
// strip and help. They
// act on their press in every window of the game (the main window, a dialog, a message
// box, the help), so they are caught before any of them sees the key.
#include <QObject>
#include <functional>

#include "input/KeyStrokes.h"

class QKeyEvent;

namespace zolga::desktop {

enum class WindowCommand { None, ZoomIn, ZoomOut, ZoomReset, FullScreen, AdviserStrip, ForceMarks, Help, Language };

// Ctrl++, Ctrl+= and keypad + zoom in; Ctrl+- and keypad - zoom out; Ctrl+0 goes back
// to 1x; F11 toggles full screen; F4 hides or shows the adviser's strip; F5 the forces'
// marks; F1 opens the help; F6 the language menu.
WindowCommand WindowCommandOf(const QKeyEvent& e);

class WindowCommands : public QObject {
 public:
  // Watches the application's key presses until destroyed.
  explicit WindowCommands(std::function<void(WindowCommand)> act);
  ~WindowCommands() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::function<void(WindowCommand)> act_;
  KeyStrokes strokes_;
};

}  // namespace zolga::desktop
