// SPDX-License-Identifier: GPL-3.0-or-later
// The short bell that marks the start of the user's turn.
#pragma once

#include <cstdint>
#include <vector>

namespace music {

constexpr int kChimeSampleRate = 44100;

// Mono 16-bit samples, under half a second, fading to silence.
std::vector<std::int16_t> synthesiseTurnChime();

}  // namespace music
