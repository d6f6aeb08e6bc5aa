// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command would do to the current country, with its king as he stands: the
// commands carry these outcomes out, and the adviser tells them before they are chosen.
#include "model/GameState.h"

namespace zolga {

// A figure worked on by the king (land development, city inspection, training): its cost
// in gold, whether the country can pay it, and the figure before and after.
struct FigureWork {
  long long cost = 0;
  bool affordable = true;
  int before = 0;
  int after = 0;
};
FigureWork DevelopmentWork(const GameState& s);
FigureWork InspectionWork(const GameState& s);
FigureWork TrainingWork(const GameState& s);
// Carries a work out: the gold paid, the figure raised, and the king's experience.
void DoWork(GameState& s, int Country::*figure, const FigureWork& w);

// The current country after hiring `count` soldiers.
struct Hiring {
  long long cost = 0;
  int soldiers = 0;  // capped; the training is mixed over every recruit all the same
  int training = 0;
};
Hiring HireOutcome(const GameState& s, int count);

// The current country's gold and food after selling `food` food.
struct Sale {
  int gold = 0;
  int food = 0;
};
Sale SaleOutcome(const GameState& s, int food);

// Country `target` after the current country has sent it the goods.
struct Delivery {
  int gold = 0;
  int food = 0;
  int soldiers = 0;
  int training = 0;
};
Delivery TransportOutcome(const GameState& s, int target, int gold, int food, int soldiers);

// The food an invasion from the current country takes, and whether it has that much.
struct InvasionSupply {
  long long food = 0;
  bool enough = true;
};
InvasionSupply InvasionSupplyOf(const GameState& s);

// Why country t may not receive a transport from, or be invaded by, the current country
// now: the reason, and the adviser's message for it (nullptr when it may).
enum class Refusal { kNone, kOurs, kNotOurs, kNotNeighbour, kTruce };
Refusal TransportRefusalOf(const GameState& s, int t);
Refusal InvasionRefusalOf(const GameState& s, int t);
const char* TransportRefusal(const GameState& s, int t);
const char* InvasionRefusal(const GameState& s, int t);

}  // namespace zolga
