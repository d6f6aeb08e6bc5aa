// SPDX-License-Identifier: GPL-3.0-or-later
// A RIFF WAV file of 16-bit PCM samples.
#pragma once

#include <cstdint>
#include <vector>

namespace music {

// Samples are interleaved when channels > 1.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

}  // namespace music
