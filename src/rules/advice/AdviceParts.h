// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adviser's pieces, one file for each part of the game.
#include <string>

#include "base/Display.h"

namespace zolga {

struct Game;
struct GameState;

// Two lines as the strip shows them; an empty one is left out.
std::string Lines(const std::string& first, const std::string& second);
// The button of frame f that the mouse or the focus is on, while f is shown; else -1.
int Pointed(const Game& g, FrameId f);
// The country under the pointer on the map, or -1.
int Hovered(const Game& g);
// A count as TrN takes it, to choose the noun's form.
inline unsigned long Count(long long n) { return n > 0 ? static_cast<unsigned long>(n) : 0UL; }

// The words of a pick on the map for the device in use: `keys` as it is, or for a pad
// the d-pad, its A and its B.
std::string PickWords(const Game& g, const char* keys, const char* pad);

// The title and the new game: the modes, the scenarios, the hero and the levels.
std::string StartAdvice(const Game& g);
// The user's own turn: the country's figures and what a command costs and gives.
std::string CommandAdvice(const Game& g);
// The battle's days: the strikes and the forecast.
std::string BattleAdvice(const Game& g);
// After a conquest, before OK: what passes to the attacker.
std::string SettlementAdvice(const GameState& s);
// Before an invasion of country t from the current country: the strikes and the forecast.
std::string InvasionAdvice(const GameState& s, int t);

}  // namespace zolga
