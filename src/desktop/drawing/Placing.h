// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting the game's windows and controls where the layout says.
#include "drawing/WindowLayout.h"

class QWidget;

namespace zolga::desktop {

// A top-level window, frame included, in the middle of its screen.
void CentreOnScreen(QWidget* w);

}  // namespace zolga::desktop
