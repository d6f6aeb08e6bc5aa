// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of what each phase does: what OK, yes/no, the tick of timAUTO, a left
// or right click on the map and the buttons of a quantity dialog do there. Every input
// and tick that depends on the phase is routed through it.
#include <optional>

#include "base/Display.h"

namespace zolga {

struct Game;

using Step = void (*)(Game& g);
using Choice = void (*)(Game& g, int value);
// A dialog's answer: its amounts in goods (gold or food, then food and soldiers for a
// transport), or -1 for 中止.
using Answer = void (*)(Game& g, int first, int second, int third);

struct PhaseRow {
  int phase;
  int through = -1;                               // a row for every phase from `phase` to this one
  Step ok = nullptr;                              // comOK
  Choice yesNo = nullptr;                         // 可 (0) or 否 (1)
  Step tick = nullptr;                            // timAUTO, once no wait is pending and OK is hidden
  Choice leftClick = nullptr;                     // a country picked on the map
  Step rightClick = nullptr;                      // a right click on the map
  std::optional<DialogId> dialog = std::nullopt;  // the dialog the phase waits on, and its OK and 中止
  Answer dialogAnswer = nullptr;
  bool ownTurn = false;  // the player's own country's turn: its marker is ringed
  // Its OK or tick may bring up a prompt the player did not ask for: the computers'
  // turns (an invasion of his country), a conquest's settlement (his leader's fall).
  bool unbidden = false;

  constexpr bool covers(int p) const { return p == phase || (p > phase && p <= through); }
};

// The row of phase p; a value the game never sets has a row of its own that does nothing.
const PhaseRow& PhaseRowOf(int p);

// The phase that stands for dialog d being open.
int DialogPhase(DialogId d);

namespace phase {
// True for the values the game ever sets.
inline bool IsKnown(int p) { return PhaseRowOf(p).covers(p); }
}  // namespace phase

}  // namespace zolga
