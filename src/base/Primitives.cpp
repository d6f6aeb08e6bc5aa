#include "base/Primitives.h"

#include "base/Game.h"

namespace zolga {

void ShowMessage(Game& g, std::string text) {
  g.ui.lblMES.text = std::move(text);
  ++g.ui.messageRepaints;
}

void StartWait(Game& g) {
  g.wait.seconds += 1;
  g.wait.lastSecond = g.io.clock->second();
  g.ui.timWAIT = true;
}

void ShowYesNoMenu(Game& g) { ShowOnlyMenu(g.ui, fraKAHI); }

void ShowOkButton(Game& g) {
  HideMenuGroup(g.ui);
  g.ui.okVisible = true;
}

bool WaitCanAdvance(const Game& g) { return g.ui.timWAIT && !g.ui.okVisible; }

void WaitTick(Game& g) {
  if (!WaitCanAdvance(g)) return;
  const int now = g.io.clock->second();
  if (now == g.wait.lastSecond) return;
  g.wait.lastSecond = now;
  g.wait.seconds -= 1;
  if (g.wait.seconds <= 0) g.ui.timWAIT = false;
}

}  // namespace zolga
