// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game and the adviser's strip lie in the window: the strip under the game, as
// the window is laid out, or, in full screen on a screen too short for that at 2x (a
// handheld's 1280 x 800), beside the game in the spare width, so that the game plays at
// 2x rather than 1x with the strip still in view.
#include <QRect>
#include <QSize>

namespace zolga::desktop {

struct StripPlaces {
  QRect game;           // the game's client area
  QRect strip;          // empty while the strip is hidden
  bool beside = false;  // the strip stands beside the game as a column
};

// In the window at `zoom`: the game at the top left, the strip under it.
StripPlaces WindowPlaces(bool stripShown, int zoom);
// The largest zoom full screen shows the game at on a screen of `screen`.
int FullScreenZoom(QSize screen, bool stripShown);
// The places on a screen of `screen` at `zoom`, centred on it.
StripPlaces FullScreenPlaces(QSize screen, bool stripShown, int zoom);
// Whether full screen stands the strip beside the game on a screen of `screen`.
bool StripBesideOn(QSize screen);

}  // namespace zolga::desktop
