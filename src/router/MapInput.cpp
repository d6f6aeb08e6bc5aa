// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Game.h"
#include "base/Phases.h"
#include "router/Input.h"
#include "router/MapPointer.h"
#include "router/PhaseTable.h"
#include "router/PromptGuard.h"
#include "view/MapView.h"

namespace zolga {

void HoverAt(Game& g, int x, int y) {
  if (!g.ui.anyDialogOpen() && !g.ui.okVisible && g.s.phase > phase::Title) HoverCountryAt(g, x, y);
}

void FollowPointer(Game& g) {
  // A dialog keeps the mouse off the map, and the title names no country; a number half
  // typed names its own.
  if (g.ui.anyDialogOpen() || g.s.phase <= phase::Title || g.typed.digit >= 0) return;
  const Aids& aids = g.ui.aids;
  const int under = aids.pointerOnMap ? FindCountryAt(g.s, aids.pointerX, aids.pointerY) : -1;
  if (under < 0) {
    g.ui.lblMAPNO.text.clear();
  } else if (g.ui.lblMAPNO.text.empty() || g.s.pickedCountry != under) {
    HoverCountryAt(g, aids.pointerX, aids.pointerY);
  }
}

void MapMouseMove(Game& g, int x, int y) {
  g.ui.aids.pointerOnMap = true;
  g.ui.aids.pointerX = x;
  g.ui.aids.pointerY = y;
  HoverAt(g, x, y);
  RefreshAdvice(g);
}

void MapMouseLeave(Game& g) {
  g.ui.aids.pointerOnMap = false;
  if (g.s.phase > phase::Title) g.ui.lblMAPNO.text.clear();
  RefreshAdvice(g);
}

namespace {
// The map takes a click: no dialog open, no OK waiting, the game not over.
bool MapTakesClicks(const Game& g) { return !g.ui.anyDialogOpen() && g.s.phase != phase::GameOver && !g.ui.okVisible; }

void Press(Game& g, bool leftButton, int x, int y) {
  GameState& s = g.s;
  if (!MapTakesClicks(g)) return;
  if (leftButton) {
    if (s.phase > phase::Title) {
      const int picked = PickCountryAt(g, x, y);
      const Choice pick = PhaseRowOf(s.phase).leftClick;
      if (picked >= 0 && pick != nullptr) pick(g, picked);
    }
    return;
  }
  if (const Step cancel = PhaseRowOf(s.phase).rightClick) cancel(g);
}
}  // namespace

bool EscapeActs(const Game& g) {
  if (g.ui.anyDialogOpen()) return true;
  if (g.typed.digit >= 0) return true;
  return MapTakesClicks(g) && PhaseRowOf(g.s.phase).rightClick != nullptr;
}

void MapMouseDown(Game& g, bool leftButton, int x, int y) {
  if (Guarded(g)) return;
  // A number half typed is forgotten once the mouse picks or cancels instead.
  g.typed = TypedNumber{};
  Press(g, leftButton, x, y);
  FollowPointer(g);
  RefreshAdvice(g, true);
}

}  // namespace zolga
