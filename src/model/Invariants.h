// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules a game state always keeps once a scenario or a save is loaded.
#include <string>

namespace zolga {

struct GameState;

// Empty when the state keeps every rule, otherwise a description of the first broken one.
std::string CheckInvariants(const GameState& s);

}  // namespace zolga
