#include "base/Primitives.h"

#include "base/Game.h"

namespace zolga {

void ShowMessage(Game& g, std::string text) {
  g.ui.lblMES.text = std::move(text);
  ++g.ui.messageRepaints;
  g.chronicle.add(g.s.year, g.s.month, g.ui.lblMES.text);
}

void StartWait(Game& g) {
  g.s.waitSeconds += 1;
  g.s.lastSecond = g.io.clock->second();
  g.ui.timWAIT = true;
}

void ShowYesNoMenu(Game& g) { ShowOnlyMenu(g.ui, fraKAHI); }

void ShowOkButton(Game& g) {
  HideMenuGroup(g.ui);
  g.ui.okVisible = true;
}

void WaitTick(Game& g) {
  if (!g.ui.timWAIT) return;
  if (g.ui.okVisible) return;
  const int now = g.io.clock->second();
  if (now == g.s.lastSecond) return;
  g.s.lastSecond = now;
  g.s.waitSeconds -= 1;
  if (g.s.waitSeconds <= 0) g.ui.timWAIT = false;
}

}  // namespace zolga
