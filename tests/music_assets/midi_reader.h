// SPDX-License-Identifier: GPL-3.0-or-later
// An independent reader of standard MIDI files and RIFF WAV files, used to check
// the shipped music against the file formats rather than against our writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace music_test {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

struct ReadEvent {
  std::int64_t tick = 0;
  std::uint8_t status = 0;           // channel status, 0xFF for meta, 0xF0/0xF7 for sysex
  std::uint8_t metaType = 0;         // for meta events
  std::vector<std::uint8_t> data;    // data bytes (meta and sysex: the payload)
};

struct ReadTrack {
  std::vector<ReadEvent> events;     // the last one is End of Track
};

struct ReadMidi {
  int format = 0;
  int ticksPerQuarter = 0;
  std::vector<ReadTrack> tracks;
};

// Throws std::runtime_error on any violation of the file format: wrong chunk ids or
// lengths, an event running past its chunk, data bytes without a status, a track not
// ending with exactly one End of Track meta event.
ReadMidi parseMidi(const std::vector<std::uint8_t>& bytes);

// Seconds up to `tick`, following every tempo event of any track (default 120 bpm).
double secondsAt(const ReadMidi& midi, std::int64_t tick);
std::int64_t endTick(const ReadMidi& midi);

struct ReadWav {
  int formatTag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved
};
ReadWav parseWav(const std::vector<std::uint8_t>& bytes);

}  // namespace music_test
