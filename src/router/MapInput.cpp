// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/Input.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "router/PhaseTable.h"
#include "view/MapView.h"

namespace zolga {

void MapMouseMove(Game& g, int x, int y) {
  if (!g.ui.anyDialogOpen() && !g.ui.okVisible && g.s.phase > phase::Title) HoverCountryAt(g, x, y);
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
  // A number half typed is forgotten once the mouse picks or cancels instead.
  g.typed = TypedNumber{};
  Press(g, leftButton, x, y);
  RefreshAdvice(g, true);
}

}  // namespace zolga
