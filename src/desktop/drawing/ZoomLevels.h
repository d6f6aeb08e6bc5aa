// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the game's window may grow on a screen, and the zoom it opens at.
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;

namespace zolga::desktop {

// The largest whole zoom at which a client area of `base` plus the window system's
// `frame` fits in `area`; at least 1.
int LargestZoom(QSize base, QSize frame, QSize area);
// The zoom of a first start: the largest at which the game's client area of `game` is at
// most three quarters of the area's height and the whole window of `window` fits.
int FirstStartZoom(QSize game, QSize window, QSize area);

// The zoom a run opens at on `screen` for a window of `window` at 1x: the one asked for
// on the command line, else the one saved by an earlier run, else the first start's;
// never more than fits.
int StartingZoom(std::optional<int> asked, std::optional<int> saved, const QScreen* screen, QSize window);
// Whether a run opens in full screen: a first start (no zoom asked for or saved) on a
// screen where the window fits only at 1x and full screen plays at 2x or more with the
// strip beside the game.
bool StartsFullScreen(std::optional<int> asked, std::optional<int> saved, const QScreen* screen);

}  // namespace zolga::desktop
