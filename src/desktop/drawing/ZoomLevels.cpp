// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ZoomLevels.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "drawing/FullScreen.h"
#include "drawing/WindowLayout.h"

namespace zolga::desktop {

// Chooses whole zooms by integer division, so a part step is dropped: 483 x 426 in 1920 x 1080
// gives 3 across and 2 down, hence 2. The starting choices build on this limit, and its floor of 1
// keeps the clamp in StartingZoom valid on a screen that is too small.
int LargestZoom(QSize base, QSize frame, QSize area) {
  if (base.isEmpty()) return 1;
  const int across = (area.width() - frame.width()) / base.width();
  const int down = (area.height() - frame.height()) / base.height();
  return std::max(1, std::min(across, down));
}

int FirstStartZoom(QSize game, QSize window, QSize area) {
  if (game.isEmpty()) return 1;
  // A height of 1080 allows 810, which holds a game 386 high twice.
  const int byHeight = (area.height() * 3 / 4) / game.height();
  return std::max(1, std::min(byHeight, LargestZoom(window, QSize(), area)));
}

int StartingZoom(std::optional<int> asked, std::optional<int> saved, const QScreen* screen, QSize window) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // With no screen at all the area equals the window, so any wanted zoom is clamped to 1.
  const QSize area = screen != nullptr ? screen->availableGeometry().size() : window;
  const QSize game(kClientArea.w, kClientArea.h);
  const int wanted = asked ? *asked : saved.value_or(FirstStartZoom(game, window, area));
  return std::clamp(wanted, 1, LargestZoom(window, QSize(), area));
}

bool StartsFullScreen(std::optional<int> asked, std::optional<int> saved, const QScreen* screen) {
  if (asked || saved) return false;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // Full screen covers the whole screen, so this measures geometry(), not the available area.
  return screen != nullptr && StripBesideOn(screen->geometry().size());
}

}  // namespace zolga::desktop
