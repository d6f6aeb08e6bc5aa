// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/Music.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "battle/BattleRules.h"
#include "flow/Calendar.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/MapView.h"

namespace zolga {

namespace {
constexpr int kPanelX = 95;
constexpr int kPanelY = 80;
constexpr int kPanelWidth = 130;
constexpr int kPanelHeight = 80;
constexpr int kDefenderFaceX = 161;

// The frame with both kings' faces, blown up over the whole map.
void DrawBattlePicture(Game& g) {
  const GameState& s = g.s;
  Surface& map = g.ui.picMAIN;
  CopyRect(map, kPanelX, kPanelY, g.pics.battleFrame, 0, 0, kPanelWidth, kPanelHeight);
  DrawFace(g, s.country(s.currentCountry).king, kPanelX, kPanelY);
  DrawFace(g, s.country(s.targetCountry).king, kDefenderFaceX, kPanelY);
  StretchRect(map, 0, 0, kMapWidth, kMapHeight, map, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  RefreshMapSurface(g);
}
}  // namespace

void StartBattle(Game& g) {
  GameState& s = g.s;
  const int a = s.currentCountry;
  const int d = s.targetCountry;
  g.ui.lblMAPNO.visible = false;
  // TRANSLATORS: the king %2$s of country %1$d invades country %3$d.
  ShowMessage(
      g, Message(Tr("%1$d番国の%2$sが%3$d番国に侵攻を始めました！"), {a + 1, HeroName(s, s.country(a).king), d + 1}));
  s.country(d).truceMonths = kTruceAfterInvasion;
  s.battleDay = 1;
  s.phase = phase::BattleDeclared;
  if (!UserTakesPart(s)) {
    // Nobody watches: a short pause, then the tick fights the whole battle at once.
    g.wait.seconds = 1;
    StartWait(g);
    return;
  }
  PlayMusic(g, BattleTrack(s));
  RefreshMap(g);
  DrawBattlePicture(g);
  ShowOkButton(g);
}

}  // namespace zolga
