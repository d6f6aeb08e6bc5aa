// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game: its state, the display state a window mirrors, the shipped pictures, and
// the outside world.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Chronicle.h"
#include "base/Display.h"
#include "base/History.h"
#include "base/Ports.h"
#include "base/Surface.h"
#include "model/GameState.h"

namespace zolga {

struct Pictures {
  Surface map;          // 320 x 240, the bare map
  Surface faces;        // 640 x 448, FaceSheet
  Surface rulerFrame;   // 130 x 80, picFUTI
  Surface battleFrame;  // 130 x 80, picIKUSA
};

struct Ports {
  Clock* clock = nullptr;
  Random* random = nullptr;
  MusicDevice* music = nullptr;
  EffectPlayer* effect = nullptr;
  MessageBox* messageBox = nullptr;
  Platform* platform = nullptr;
};

// A wait of timWAIT: the changes of the clock's second still to come, and the time of
// day at the last look (StartWait's or WaitTick's).
struct Wait {
  int seconds = 0;
  int lastLook = 0;
};

// A country's number being typed on the keyboard: its first digit, and the phase it was
// typed in (a digit typed in another phase is forgotten).
struct TypedNumber {
  int digit = -1;
  int phase = -1;
  int unknown = -1;  // a whole number just typed that names no country, until the next input
};

// A prompt that another country's turn brought up unasked (its invasion of the player's
// country, the fall of his leader) is kept from the keys and clicks typed ahead of it:
// from its appearance until a short while after the window has drawn it.
struct PromptGuard {
  bool armed = false;
  bool drawn = false;
  int since = 0;  // the clock's time of day when it appeared, then when it was drawn
};

// What the adviser strip was last worded from, so that it is worded again only when
// something it tells has changed; and whether the month end's income is still shown.
struct AdviceMemo {
  std::vector<long long> inputs;
  std::uint64_t incomes = 0;  // the chronicle's income lines seen so far
  bool showIncome = false;
  std::uint64_t autosaveFailures = 0;  // the failed autosaves seen so far
  bool showAutosaveFailure = false;
};

// The autosave of the game under way, as this run knows it.
struct AutosaveRun {
  // Whether this game has been autosaved, and the turn its last autosave starts: the
  // year, the 0-based month and the country.
  bool written = false;
  int year = 0;
  int month = 0;
  int country = 0;
  // A failed autosave has been told, and none has been written since.
  bool failureTold = false;
  // How many failures have been told in this run, for the adviser strip.
  std::uint64_t failuresTold = 0;
};

struct Game {
  GameState s;
  Display ui = MakeStartupDisplay();
  Pictures pics;
  Ports io;

  // Values of this run, never saved.
  std::string appDir;        // the program's folder, ending in "/"
  std::string currentTrack;  // the path of the track the music device plays
  Wait wait;
  Chronicle chronicle;  // what the message panel has shown, and the month ends' income
  History history;      // each force's totals month by month, for the standings
  TypedNumber typed;
  PromptGuard guard;
  AdviceMemo advised;
  AutosaveRun autosave;
};

}  // namespace zolga
