// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys and clicks typed ahead kept off a prompt the player did not ask for. A prompt that
// another country's turn brings up (its invasion of his country, the fall of his leader)
// comes at no moment he could foresee: what was queued before it, and what comes in the
// first moments after it is drawn, was meant for something else. In his own turn, and in
// the flow a prompt of his own starts, keys act at once, however fast they come.

namespace zolga {

struct Game;
struct PhaseRow;

// How long after it is drawn an unbidden prompt ignores keys and clicks: under the time
// in which anyone sees a prompt and answers it.
inline constexpr int kGuardMsec = 300;

// After a step of `row` (its OK or its tick): guards the prompt it brought up, if that
// came unasked in another country's turn.
void GuardNewPrompt(Game& g, const PhaseRow& row);

// True while a key or click is to be ignored; the guard ends at its first input after
// its time.
bool Guarded(Game& g);

// A guarded prompt the window has not yet drawn; the window tells when it has, and the
// guard's time counts from then.
bool GuardAwaitsDrawing(const Game& g);
void GuardDrawn(Game& g);

}  // namespace zolga
