// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size: whole steps of zoom about its centre, full screen with the game
// centred on black, and the room the adviser's strip takes under the game or beside it.
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include "drawing/Fonts.h"
#include "drawing/FullScreen.h"
#include "drawing/Placing.h"
#include "drawing/WindowLayout.h"
#include "drawing/ZoomLevels.h"
#include "window/MainWindow.h"

namespace zolga::desktop {

QSize WindowAtOne(bool stripShown) { return {kClientArea.w, kClientArea.h + (stripShown ? kAdviserStrip.h : 0)}; }

int MainWindow::largestZoom() const {
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return zoom();
  if (fullScreen_) return FullScreenZoom(s->geometry().size(), stripShown_);
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
  return LargestZoom(insideAt(1), frame, s->availableGeometry().size());
}

void MainWindow::applyZoom(int zoom) {
  const QRect before = frameGeometry();
  const QSize margins = before.size() - size();
  layout_.setZoom(zoom);
  // The slot buttons' hints are the window's type at its zoom, as everything in it.
  QToolTip::setFont(Zoomed(GothicFont(kWindowFontPx), layout_.zoom()));
  if (!fullScreen_) {
    setFixedSize(insideAt(layout_.zoom()));
    if (isVisible()) {
      // The window grows about its centre and stays on the screen.
      const QSize outer = size() + margins;
      move(KeptOnScreen(before.center() - QPoint(outer.width() / 2, outer.height() / 2), outer, screen()));
    }
  }
  placeStage();
  if (help_) {
    help_->setZoom(layout_.zoom());
    placeHelp();
  }
}

void MainWindow::setZoom(int zoom) {
  applyZoom(zoom);
  events_.zoomChanged(layout_.zoom(), false);
}

void MainWindow::runCommand(WindowCommand c) {
  int zoom = layout_.zoom();
  switch (c) {
    case WindowCommand::ZoomIn: zoom = std::min(zoom + 1, std::max(zoom, largestZoom())); break;
    case WindowCommand::ZoomOut: zoom = std::max(1, zoom - 1); break;
    case WindowCommand::ZoomReset: zoom = 1; break;
    case WindowCommand::FullScreen: toggleFullScreen(); return;
    case WindowCommand::Help: showHelp(); return;
    case WindowCommand::Language: showLanguageMenu(); return;
    case WindowCommand::AdviserStrip: toggleAdviserStrip(); return;
    case WindowCommand::ForceMarks: picMAIN_->toggleMarks(); return;
    case WindowCommand::None: return;
  }
  if (zoom == layout_.zoom()) return;
  applyZoom(zoom);
  events_.zoomChanged(zoom, !fullScreen_);
}

void MainWindow::toggleFullScreen() {
  if (!fullScreen_) {
    windowedZoom_ = layout_.zoom();
    windowedPos_ = pos();
    fullScreen_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyZoom(largestZoom());
    showFullScreen();
    // Without a window manager nothing else makes the window the screen's size.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s != nullptr) setGeometry(s->geometry());
  } else {
    fullScreen_ = false;
    showNormal();
    // The strip may have been shown since, and the zoom no longer fit.
    applyZoom(std::min(windowedZoom_, largestZoom()));
    if (centredOnce_) {
      move(windowedPos_);
    } else {
      // Opened in full screen: the window has had no place of its own yet.
      centredOnce_ = true;
      CentreOnScreen(this);
    }
  }
  update();
  events_.zoomChanged(layout_.zoom(), false);
}

QSize MainWindow::insideAt(int zoom) const { return WindowAtOne(stripShown_) * zoom; }

void MainWindow::showAtStart(bool fullScreen) {
  if (fullScreen) toggleFullScreen();
  show();
}

void MainWindow::placeStage() {
  const int z = layout_.zoom();
  const StripPlaces places = fullScreen_ ? FullScreenPlaces(size(), stripShown_, z) : WindowPlaces(stripShown_, z);
  stage_->move(places.game.topLeft());
  if (stripShown_) {
    strip_->setColumn(places.beside);
    strip_->setGeometry(places.strip);
  }
  strip_->setVisible(stripShown_);
}

QRect MainWindow::gameArea() const {
  QRect area = stage_->geometry();
  if (stripShown_) area |= strip_->geometry();
  return {mapToGlobal(area.topLeft()), area.size()};
}

void MainWindow::toggleAdviserStrip() {
  stripShown_ = !stripShown_;
  SaveAdviserStripShown(stripShown_);
  // The game stays where it is and the window grows or shrinks under it, to the zoom at
  // which it still fits; full screen takes the largest zoom again, as F11 does.
  const int zoom = fullScreen_ ? largestZoom() : std::min(layout_.zoom(), largestZoom());
  if (zoom != layout_.zoom()) {
    applyZoom(zoom);
    events_.zoomChanged(zoom, false);
  } else if (!fullScreen_) {
    const QSize margins = frameGeometry().size() - size();
    const QPoint at = pos();
    setFixedSize(insideAt(zoom));
    if (isVisible()) move(KeptOnScreen(at, size() + margins, screen()));
  }
  placeStage();
  if (help_) placeHelp();
  update();
}

}  // namespace zolga::desktop
