// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting the game's windows and controls where the layout says.
#include "drawing/WindowLayout.h"

#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

namespace zolga::desktop {

// A top-level window, frame included, in the middle of its screen.
void CentreOnScreen(QWidget* w);

// `at` moved as little as needed for a window of `outer`, frame included, to lie on the
// screen's free area.
QPoint KeptOnScreen(QPoint at, QSize outer, const QScreen* s);

}  // namespace zolga::desktop
