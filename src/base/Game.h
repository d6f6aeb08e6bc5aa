#pragma once
// One game: its state, the display state a window mirrors, the shipped pictures, and
// the outside world.
#include <string>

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
};

}  // namespace zolga
