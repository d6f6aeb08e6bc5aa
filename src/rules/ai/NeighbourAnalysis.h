// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three neighbours a level-two country plans its turn around.
#include <array>

#include "model/World.h"

namespace zolga {

struct GameState;

constexpr int kUnreached = 99;

struct NeighbourAnalysis {
  int frontNeighbour = -1;  // weakest own neighbour that borders an enemy
  int towardLeader = -1;    // own neighbour one step nearer the leader's country
  int attackTarget = -1;    // weakest enemy neighbour without truce
};

// The highest-index country of the force ruled by a force leader, else index 0.
int LeaderCountry(const GameState& s, int force);

// Border crossings from `from` through countries of its owner; kUnreached elsewhere.
std::array<int, kCountries> LeaderDistances(const GameState& s, int from);

// The three neighbours of country `acting`.
NeighbourAnalysis AnalyseNeighbours(const GameState& s, int acting);

}  // namespace zolga
