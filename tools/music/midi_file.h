// SPDX-License-Identifier: GPL-3.0-or-later
// A standard MIDI file (format 1) held as plain event lists, and its encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

struct MidiEvent {
  std::int64_t tick = 0;       // absolute time in ticks
  int order = 0;               // tie-break at equal ticks: lower comes first
  std::vector<std::uint8_t> bytes;  // status byte and data, or FF type len data
};

struct MidiTrack {
  std::vector<MidiEvent> events;
  std::int64_t endTick = 0;    // where the End of Track meta event goes

  void meta(std::int64_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data, int order = 0);
  void name(const std::string& text);
  void tempo(std::int64_t tick, double quarterNotesPerMinute);
  void timeSignature(std::int64_t tick, int numerator, int denominator);
  void programChange(std::int64_t tick, int channel, int program0);
  void controlChange(std::int64_t tick, int channel, int controller, int value);
  void noteOn(std::int64_t tick, int channel, int key, int velocity);
  void noteOff(std::int64_t tick, int channel, int key);
};

struct MidiFile {
  int ticksPerQuarter = 480;
  std::vector<MidiTrack> tracks;
};

// Writes the file with running status; events are ordered by tick, then by order,
// then as added. Throws std::invalid_argument on an event past a track's end.
std::vector<std::uint8_t> encodeMidi(const MidiFile& file);

// The variable-length quantity used for delta times and meta lengths.
void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

}  // namespace music
