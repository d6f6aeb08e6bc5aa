// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Placing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zolga::desktop {


void CentreOnScreen(QWidget* w) {
  const QScreen* s = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  const QRect outer = w->frameGeometry();
  w->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace zolga::desktop
