// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+N: giving up the game under way for the title, as if the program had just started.
#include "base/Game.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "save/Autosave.h"
#include "text/Translate.h"

namespace zolga {

namespace {
void StartAfresh(Game& g) {
  Game fresh;
  fresh.io = g.io;
  fresh.pics = std::move(g.pics);
  // The window redraws what these counts say has changed since it last looked, so they
  // go on counting across the fresh start.
  fresh.ui.mapRefreshes = g.ui.mapRefreshes;
  fresh.ui.messageRepaints = g.ui.messageRepaints;
  g = std::move(fresh);
  OpenTitle(g);
  OfferContinue(g);
}
}  // namespace

bool AskNewGame(Game& g) {
  if (g.ui.anyDialogOpen()) return false;
  if (!g.io.messageBox->ask(Tr("現在のゲームをやめて、はじめからやり直しますか？"))) return true;
  StartAfresh(g);
  RefreshAdvice(g, true);
  return true;
}

}  // namespace zolga
