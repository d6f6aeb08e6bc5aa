#include "router/Input.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "commands/Domestic.h"
#include "commands/Info.h"
#include "commands/Military.h"
#include "commands/Ruler.h"
#include "flow/StartUp.h"
#include "view/MapView.h"

namespace zolga {

namespace {
// The left click's step in the phases that wait for a country.
void PickCountry(Game& g, int picked) {
  switch (g.s.phase) {
    case phase::PickForce:
      ProposeForce(g, picked);
      break;
    case phase::TransportPick:
      DomesticStep(g, picked);
      break;
    case phase::InvadePick:
      MilitaryStep(g, picked);
      break;
    case phase::InfoPick:
      InfoStep(g, picked);
      break;
    default:
      break;
  }
}
}  // namespace

void MapMouseMove(Game& g, int x, int y) {
  if (g.ui.anyDialogOpen() || g.ui.okVisible) return;
  if (g.s.phase > phase::Title) HoverCountryAt(g, PointerText(x, y));
}

void MapMouseDown(Game& g, bool leftButton, int x, int y) {
  // A number half typed is forgotten once the mouse picks or cancels instead.
  g.typed = TypedNumber{};
  GameState& s = g.s;
  if (g.ui.anyDialogOpen() || s.phase == phase::GameOver || g.ui.okVisible) return;
  if (leftButton) {
    if (s.phase > phase::Title) {
      const int picked = PickCountryAt(g, PointerText(x, y));
      if (picked >= 0) PickCountry(g, picked);
    }
    return;
  }
  switch (s.phase) {
    case phase::TransportPick:
      s.phase = phase::Command;
      ShowDomesticMenu(g);
      break;
    case phase::InvadePick:
      s.phase = phase::Command;
      ShowMilitaryMenu(g);
      break;
    case phase::InfoPick:
      s.phase = phase::Command;
      PromptRuler(g);
      break;
    default:
      break;
  }
}

}  // namespace zolga
