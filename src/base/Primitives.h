#pragma once
// The steps every part of the game shows and waits with: the message, the yes/no menu,
// the OK button, and the wait that timWAIT counts down.
#include <string>

namespace zolga {

struct Game;

void ShowMessage(Game& g, std::string text);
void StartWait(Game& g);
void ShowYesNoMenu(Game& g);
void ShowOkButton(Game& g);

// One tick of timWAIT: a second of the wait has passed when the clock's second changed.
void WaitTick(Game& g);

}  // namespace zolga
