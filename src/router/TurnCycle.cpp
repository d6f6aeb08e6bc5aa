// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/TurnCycle.h"

#include "ai/ComputerTurn.h"
#include "audio/Music.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Ruler.h"
#include "flow/Ending.h"
#include "save/Autosave.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/MapView.h"

namespace zolga {

void CountryTurn(Game& g) {
  GameState& s = g.s;
  g.history.note(s);
  HideMenuGroup(g.ui);
  if (s.playerDefeated) {
    ShowDefeat(g);
  } else {
    // TRANSLATORS: country %1$d is taking its turn.
    ShowPrompt(g, Message(Tr("%1$d番国戦略中"), {s.currentCountry + 1}));
  }
  Country& a = s.current();
  if (a.truceMonths > 0) a.truceMonths -= 1;

  if (a.owner == s.playerForce) {
    s.phase = phase::Command;
    PlayTurnEffect(g);
    DrawRulerPanel(g, s.playerForce + 1, a.king);
    PlayMusic(g, TurnTrack(s));
    PromptRuler(g);
    // Here 記録 would save exactly this; a failure is told and the turn goes on.
    WriteAutosave(g);
  } else {
    ComputerTurn(g);
  }
}

}  // namespace zolga
