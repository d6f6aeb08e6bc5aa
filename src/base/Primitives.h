// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps every part of the game shows and waits with: the message, the yes/no menu,
// the OK button, and the wait that timWAIT counts down.
#include <string>

namespace zolga {

struct Game;

// The panel's text. ShowMessage tells what happened, and the chronicle (F2) keeps it;
// ShowPrompt asks or shows the way on (a question, a pick on the map, a refusal, whose
// turn it is), which is no event of the game and stays out of the chronicle.
void ShowMessage(Game& g, std::string text);
void ShowPrompt(Game& g, std::string text);
void StartWait(Game& g);
void ShowYesNoMenu(Game& g);
void ShowOkButton(Game& g);

// True while a wait is pending and can count down: not while OK is shown.
bool WaitCanAdvance(const Game& g);
// One tick of timWAIT: a second of the wait has passed when the clock's second changed.
void WaitTick(Game& g);
// How long from now until WaitTick can count the next second: the time to the first
// change of the second after the wait's last look at the clock, 0 once it has come,
// -1 while the wait cannot count. A driver that wakes WaitTick then counts every second,
// however late it asks after StartWait.
int MsecsToWaitTick(const Game& g);

}  // namespace zolga
