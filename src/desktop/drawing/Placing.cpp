// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Placing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zolga::desktop {

// Computes window positions from Qt's screen rectangles: one function centres a widget on the
// whole screen, the other clamps a proposed corner to the free area.
void CentreOnScreen(QWidget* w) {
  const QScreen* s = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  const QRect outer = w->frameGeometry();
  w->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

QPoint KeptOnScreen(QPoint at, QSize outer, const QScreen* s) {
  if (s == nullptr) return at;
  const QRect area = s->availableGeometry();
  // right() is the last pixel inside, hence the + 1. The outer max wins for a window wider than
  // the area, keeping its left edge in view.
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
  return at;
}

}  // namespace zolga::desktop
