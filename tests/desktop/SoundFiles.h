// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small real sound files for the audio tests: standard MIDI files of one note and a
// short WAV tone.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace zolga::test {

inline void PutBE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void PutLE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
  std::uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = static_cast<std::uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v != 0);
  while (n > 1) b.push_back(static_cast<std::uint8_t>(bytes[--n] | 0x80));
  b.push_back(bytes[0]);
}

// Format 0, 96 ticks a quarter at 240 beats a minute (2.6 ms a tick): one note on
// `program` from tick 0 to `offTick`, and the end of the track at `endTick`.
inline std::vector<std::uint8_t> NoteMidi(int program, int note, std::uint32_t offTick, std::uint32_t endTick) {
  const auto n = static_cast<std::uint8_t>(note);
  std::vector<std::uint8_t> events = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // tempo 250000 us
                                      0x00, 0xC0, static_cast<std::uint8_t>(program),
                                      0x00, 0x90, n, 0x64};
  PutVarLen(events, offTick);
  events.insert(events.end(), {0x80, n, 0x00});
  PutVarLen(events, endTick - offTick);
  events.insert(events.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> b = {'M', 'T', 'h', 'd'};
  PutBE(b, 6, 4);
  PutBE(b, 0, 2);
  PutBE(b, 1, 2);
  PutBE(b, 96, 2);
  b.insert(b.end(), {'M', 'T', 'r', 'k'});
  PutBE(b, static_cast<std::uint32_t>(events.size()), 4);
  b.insert(b.end(), events.begin(), events.end());
  return b;
}

// A quarter of a second: the note for its first half.
inline std::vector<std::uint8_t> TinyMidi(int program = 0, int note = 60) { return NoteMidi(program, note, 48, 96); }

// 16-bit mono PCM, 22050 Hz, 50 ms of 440 Hz.
inline std::vector<std::uint8_t> TinyWav() {
  const int rate = 22050, frames = rate / 20;
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  PutLE(b, static_cast<std::uint32_t>(36 + frames * 2), 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(b, 16, 4);
  PutLE(b, 1, 2);
  PutLE(b, 1, 2);
  PutLE(b, static_cast<std::uint32_t>(rate), 4);
  PutLE(b, static_cast<std::uint32_t>(rate * 2), 4);
  PutLE(b, 2, 2);
  PutLE(b, 16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  PutLE(b, static_cast<std::uint32_t>(frames * 2), 4);
  for (int i = 0; i < frames; ++i) {
    const double v = 8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
    PutLE(b, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFFu, 2);
  }
  return b;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zolga::test
