// SPDX-License-Identifier: GPL-3.0-or-later
// A piece as parts of timed notes on a bar grid, and its conversion to a MIDI file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "midi_file.h"

namespace music {

constexpr int kTicksPerQuarter = 480;
constexpr std::int64_t kSixteenth = kTicksPerQuarter / 4;

struct Note {
  std::int64_t start = 0;
  std::int64_t length = 0;
  int key = 60;
  int velocity = 80;
};

struct PartSetup {
  std::string name;
  int channel = 0;       // 0-based; 9 is the percussion channel
  int program = 1;       // General MIDI number 1..128; ignored on the percussion channel
  int volume = 100;      // controller 7
  int pan = 64;          // controller 10
  int reverb = 40;       // controller 91
  int chorus = 0;        // controller 93
};

struct Part {
  PartSetup setup;
  std::int64_t barTicks = 0;  // for checking bar lines in written phrases
  double gate = 0.92;         // share of a written length that sounds
  std::vector<Note> notes;

  // Adds a note with a small repeatable variation of its velocity, clamped to 1..127.
  void add(std::int64_t start, std::int64_t length, int key, int velocity);
};

class Score {
 public:
  Score(std::string title, double quarterNotesPerMinute, int beatsPerBar, int beatUnit, int bars);

  Part& part(const PartSetup& setup);

  // Scales every part's volume and every velocity, to even out loudness between
  // tracks without touching the balance inside one (both are capped at 127).
  void setLevel(double level) { level_ = level; }
  double level() const { return level_; }

  std::int64_t barTicks() const;
  // Start of bar n (counted from 0), plus a number of sixteenths.
  std::int64_t at(int bar, int sixteenths = 0) const;
  std::int64_t endTick() const { return at(bars_); }
  double seconds() const;

  const std::string& title() const { return title_; }
  const std::vector<Part>& parts() const { return parts_; }
  double tempo() const { return tempo_; }
  int beatsPerBar() const { return beatsPerBar_; }
  int beatUnit() const { return beatUnit_; }

 private:
  std::string title_;
  double tempo_;
  int beatsPerBar_;
  int beatUnit_;
  int bars_;
  double level_ = 1.0;
  std::vector<Part> parts_;  // reserved up front so references stay valid
};

// One conductor track (name, time signature, tempo) and one track per part. Notes are
// cut at the end of the piece, and a note that would overlap the same key on the same
// channel is shortened so that both are heard.
MidiFile toMidi(const Score& score);

}  // namespace music
