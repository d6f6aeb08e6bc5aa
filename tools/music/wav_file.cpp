// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include <stdexcept>

namespace music {

namespace {

// Lowest byte first, whatever the host's own order: 44100 is 0xAC44 and goes out as 44 AC 00 00.
// bytes must not exceed 4, the width of value.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// Byte by byte: GCC 12 misreads a range insert from a string literal as an overflow.
void appendTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
  // The channel test comes first so that the remainder is never taken by zero. An empty sample
  // list passes and yields a bare 44-byte header.
  if (channels < 1 || sampleRate < 1 || samples.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument("bad WAV layout");
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  appendTag(out, "RIFF");
  // Counts what follows this field, so the tag and the field itself are left out: two mono samples
  // give 36 + 4 = 40 in a 48-byte file.
  appendLittleEndian(out, 4 + (8 + 16) + (8 + dataBytes), 4);
  appendTag(out, "WAVE");
  appendTag(out, "fmt ");
  appendLittleEndian(out, 16, 4);
  appendLittleEndian(out, 1, 2);  // PCM
  appendLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
  appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  appendLittleEndian(out, blockAlign, 2);
  appendLittleEndian(out, 16, 2);
  appendTag(out, "data");
  appendLittleEndian(out, dataBytes, 4);
  // Negative samples keep their two's complement bits: -2 becomes FE FF.
  for (std::int16_t sample : samples) appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

}  // namespace music
