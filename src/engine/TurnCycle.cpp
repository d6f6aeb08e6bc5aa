/*
 * Runs the turn of the current country and moves the game on to the next. CountryTurn leaves the
 * player's country in the Command phase with its ruler prompted, and hands another force's country
 * to ComputerTurn. AdvanceTurn refreshes the map, steps currentCountry and sets NextTurn; past the
 * last index it closes the month and starts again at 0.
 */
#include "engine/TurnCycle.h"

#include <algorithm>

#include "ai/ComputerTurn.h"
#include "audio/Music.h"
#include "commands/Ruler.h"
#include "engine/Game.h"
#include "engine/PhaseMachine.h"
#include "engine/Phases.h"
#include "flow/Ending.h"
#include "model/Arithmetic.h"
#include "model/NumberText.h"
#include "ui/MapView.h"

namespace zolga {

void CountryTurn(Game& g) {
  GameState& s = g.s;
  HideMenuGroup(g.ui);
  if (s.playerDefeated) {
    ShowDefeat(g);
  } else {
    ShowMessage(g, Num(s.currentCountry + 1) + "番国戦略中");
  }
  Country& a = s.current();
  // Counted down at the country's own turn, so once a month, and before the turn is played.
  if (a.truceMonths > 0) a.truceMonths -= 1;

  if (a.owner == s.playerForce) {
    s.phase = phase::Command;
    PlayTurnEffect(g);
    DrawRulerPanel(g, s.playerForce + 1, a.king);
    PlayMusic(g, TurnTrack(s));
    PromptRuler(g);
  } else {
    ComputerTurn(g);
  }
}

void RefreshMap(Game& g) {
  DrawMap(g);
  CheckGameEnd(g);
}

void MonthEnd(Game& g) {
  GameState& s = g.s;
  s.month += 1;
  if (s.month == 6) {
    for (Country& c : s.countries) {
      // 5LL makes the product 64-bit before the cap: order 60 and development 50 bring 15000 food.
      const long long harvest = 5LL * c.publicOrder * c.development;
      c.food = static_cast<int>(std::min<long long>(c.food + harvest, kCapGoldFood));
    }
  } else if (s.month == 12) {
    for (Country& c : s.countries) {
      const long long tax = 5LL * c.publicOrder;
      c.gold = static_cast<int>(std::min<long long>(c.gold + tax, kCapGoldFood));
    }
    s.year += 1;
    s.month = 0;
  }
}

void AdvanceTurn(Game& g) {
  GameState& s = g.s;
  RefreshMap(g);
  // On victory the country and the phase stay as they are.
  if (s.phase == phase::Victory) return;
  s.currentCountry += 1;
  if (s.currentCountry == kCountries) {
    MonthEnd(g);
    RefreshMap(g);
    s.currentCountry = 0;
  }
  s.phase = phase::NextTurn;
}

}  // namespace zolga
