#pragma once
// The phase machine: the two timers, the wait, the OK and yes/no buttons, and the
// display operations every part of the game uses.
#include <string>

namespace zolga {

struct Game;

void ShowMessage(Game& g, std::string text);
void StartWait(Game& g);
void ShowYesNoMenu(Game& g);
void ShowOkButton(Game& g);

void OkClick(Game& g);
void YesNoClick(Game& g, int index);
void AutoTick(Game& g);
void WaitTick(Game& g);

// True when the next tick of timAUTO would run a step (no wait pending, OK hidden and
// a phase the tick drives). A front end ticks fast only while this holds.
bool TickWouldAdvance(const Game& g);

}  // namespace zolga
