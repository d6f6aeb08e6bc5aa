// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phase machine: what the OK and yes/no buttons and the tick of timAUTO do in each
// phase.

namespace zolga {

struct Game;

void OkClick(Game& g);
void YesNoClick(Game& g, int index);
void AutoTick(Game& g);

// True when the next tick of timAUTO would run a step (no wait pending, OK hidden and
// a phase the tick drives). A front end ticks fast only while this holds.
bool TickWouldAdvance(const Game& g);

}  // namespace zolga
