// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow/StartUp.h"

#include "audio/Music.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/Calendar.h"
#include "model/Names.h"
#include "model/Scenarios.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/MapView.h"

namespace zolga {

// Takes the player from the launch to the first turn of a new game. Each handler does one step,
// then sets up the next by changing the visible menu frame, the phase or both; the answers gather
// in the shared game state. Scenario, force, confirmation and level must follow in that order,
// since each relies on what the one before stored.
void FormLoad(Game& g) {
  if (g.io.platform->otherCopyRunning()) {
    g.io.platform->quit();
    return;
  }
  OpenTitle(g);
}

void OpenTitle(Game& g) {
  // The window opens on the bare map with its white marker squares.
  g.ui.picMAIN = g.pics.map.width == kMapWidth ? g.pics.map : Surface(kMapWidth, kMapHeight, 0);
  RefreshMapSurface(g);
  ResetToTitle(g);
}

// Restores hero names, the three abilities and the map markers from fixed tables, but leaves
// country ownership and the other figures as they were.
void ResetToTitle(Game& g) {
  GameState& s = g.s;
  g.io.random->seedFromClock();
  g.appDir = FolderPath(g.io.platform->programFolder());
  // No game is under way at the title, so none has been autosaved.
  g.autosave = AutosaveRun{};
  g.io.platform->centreMainWindow();
  g.ui.lblYEAR.text.clear();
  g.ui.lblMONTH.text.clear();
  ShowOnlyMenu(g.ui, fraMODE);
  for (int h = 0; h < kRosterSize; ++h) {
    Hero& hero = s.hero(h);
    const HeroRecord& r = HeroRoster[static_cast<std::size_t>(h)];
    hero.name = std::string(r.name);
    hero.combat = r.combat;
    hero.politics = r.politics;
    hero.leadership = r.leadership;
  }
  for (int i = 0; i < kCountries; ++i) {
    s.country(i).markerX = MarkerTable[static_cast<std::size_t>(i)].x;
    s.country(i).markerY = MarkerTable[static_cast<std::size_t>(i)].y;
  }
  PlayMusic(g, "01");
  ShowPrompt(g, Tr("モードを選択してください"));
  s.phase = phase::Title;
}

void SelectMode(Game& g, int index) {
  if (index == 0) {
    g.ui.frame(fraMODE).visible = false;
    g.ui.frame(fraSENA).visible = true;
    ShowPrompt(g, Tr("シナリオを選択してください"));
  }
}

void SelectScenario(Game& g, int index) {
  SetUpScenario(g.s, index);
  g.history.clear();
  // This runs before the phase leaves the title, so its end-of-game check reports no defeat
  // although no force has been picked yet.
  RefreshMap(g);
  ShowPrompt(g, Tr("英雄を選択してください"));
  g.ui.frame(fraSENA).visible = false;
  g.s.phase = phase::PickForce;
}

void ProposeForce(Game& g, int country) {
  GameState& s = g.s;
  // Any country of a force will do, as its owner is what counts. Force f is led by hero f + 1, so
  // force 0 shows hero 1.
  s.proposedForce = s.country(country).owner;
  // TRANSLATORS: %1$s is the leader of the force the player clicked on the map.
  ShowPrompt(g, Message(Tr("%1$sでよろしいですか？"), {HeroName(s, s.proposedForce + 1)}));
  s.phase = phase::AnswerForce;
  ShowYesNoMenu(g);
}

void AnswerForce(Game& g, int index) {
  if (index == 0) {
    // The proposal becomes the player's force only on a yes; after a no, the next pick overwrites
    // it.
    g.s.playerForce = g.s.proposedForce;
    g.ui.frame(fraKAHI).visible = false;
    g.ui.frame(fraLV).visible = true;
    ShowPrompt(g, Tr("他の英雄の賢さを選択してください"));
  } else {
    ShowPrompt(g, Tr("英雄を選択してください"));
    g.s.phase = phase::PickForce;
    g.ui.frame(fraKAHI).visible = false;
  }
}

void SelectLevel(Game& g, int index) {
  GameState& s = g.s;
  s.aiLevel = static_cast<std::int16_t>(index);
  g.ui.frame(fraLV).visible = false;
  s.currentCountry = 0;
  s.phase = phase::NextTurn;
  // The chronicle begins with the game's first turn, without the title's prompts.
  g.chronicle.clear();
  ShowMessage(g, TrC("new game", "それではゲームのスタートです"));
  g.wait.seconds = 1;
  StartWait(g);
  // Drawn again because the end-of-game check now has the chosen force to compare with the owners.
  RefreshMap(g);
}

void FormUnload(Game& g) {
  CloseMusic(g);
  g.io.platform->quit();
}

}  // namespace zolga
