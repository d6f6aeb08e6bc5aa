// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/FullScreen.h"

#include <algorithm>

#include "drawing/WindowLayout.h"
#include "drawing/ZoomLevels.h"

namespace zolga::desktop {

namespace {

// Works out where the game and the adviser's strip lie, in pixels, at a given zoom. FullScreenZoom
// picks the zoom and FullScreenPlaces turns it into rectangles; both prefer the strip under the
// game and turn to the column only when that layout gets no further than 1x. StripBesideOn chains
// the two.
constexpr QSize kGame(kClientArea.w, kClientArea.h);
constexpr QSize kGameAndStripUnder(kClientArea.w, kClientArea.h + kAdviserStrip.h);
constexpr QSize kGameAndColumn(kClientArea.w + kStripColumnLeast, kClientArea.h);

bool Fits(QSize atOne, int zoom, QSize screen) {
  return atOne.width() * zoom <= screen.width() && atOne.height() * zoom <= screen.height();
}

// The strip goes beside the game only where under it the game would stay at 1x: a
// larger screen keeps the layout the window has.
bool Beside(QSize screen, int zoom) {
  // A 1280 x 800 screen holds 483 x 426 only once but 603 x 386 twice, so zoom 2 gives true; at
  // 1920 x 1080 the strip fits under the game at 2x, so the answer is false.
  return zoom > 1 && LargestZoom(kGameAndStripUnder, QSize(), screen) == 1 && Fits(kGameAndColumn, zoom, screen);
}

QPoint Centred(QSize inner, QSize screen) {
  return {(screen.width() - inner.width()) / 2, (screen.height() - inner.height()) / 2};
}

StripPlaces Under(QPoint at, bool stripShown, int zoom) {
  const QRect game(at, kGame * zoom);
  if (!stripShown) return {game, QRect(), false};
  // QRect's bottomLeft is the last row inside the game, so the strip starts one pixel lower.
  return {game, QRect(game.bottomLeft() + QPoint(0, 1), QSize(kAdviserStrip.w, kAdviserStrip.h) * zoom), false};
}

}  // namespace

StripPlaces WindowPlaces(bool stripShown, int zoom) { return Under(QPoint(0, 0), stripShown, zoom); }

int FullScreenZoom(QSize screen, bool stripShown) {
  if (!stripShown) return LargestZoom(kGame, QSize(), screen);
  const int under = LargestZoom(kGameAndStripUnder, QSize(), screen);
  if (under > 1) return under;
  return LargestZoom(kGameAndColumn, QSize(), screen);
}

StripPlaces FullScreenPlaces(QSize screen, bool stripShown, int zoom) {
  if (!stripShown) return Under(Centred(kGame * zoom, screen), false, zoom);
  if (!Beside(screen, zoom)) return Under(Centred(kGameAndStripUnder * zoom, screen), true, zoom);
  const QSize game = kGame * zoom;
  // At 1280 x 800 and 2x the game is 966 wide and leaves 314, less than the cap of 320, so the
  // column takes it all.
  const int column = std::min(screen.width() - game.width(), kStripColumnMost * zoom);
  const QPoint at = Centred(QSize(game.width() + column, game.height()), screen);
  return {QRect(at, game), QRect(at + QPoint(game.width(), 0), QSize(column, game.height())), true};
}

bool StripBesideOn(QSize screen) { return FullScreenPlaces(screen, true, FullScreenZoom(screen, true)).beside; }

}  // namespace zolga::desktop
