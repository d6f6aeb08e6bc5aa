// SPDX-License-Identifier: GPL-3.0-or-later
// A compact text notation for writing phrases, chord progressions and patterns.
//
// Phrase tokens, separated by blanks:
//   c5:4      C in octave 5 (middle C is c4) for four sixteenths; c#5 and eb5 alter it
//   d5        a pitch without a length keeps the length last written
//   c4+g4:8   several pitches sounding together
//   r:2       a rest;  ~:4 lengthens the note before (a tie)
//   >  '  _   suffixes: accent, staccato, full length (no gap before the next note)
//   pp p mp mf f ff   set the loudness of the notes that follow
//   |         a bar line: it must fall on a bar boundary, which catches miscounted bars
//
// Progression tokens: a root (C, F#, Bb), a quality ("" major, m, 5, sus2, sus4, 7,
// m7, maj7, 6, dim, q for stacked fourths), an optional /bass, and :length in sixteenths.
//
// Pattern tokens pick notes from the chord sounding at each moment: digits are chord
// tones counted from the root (past the last tone they climb by octaves), R the root,
// F the fifth, O the root an octave up, b the bass note; v lowers and ^ raises an
// octave; several joined with + sound together; r rests. Lengths and suffixes as above.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "score.h"

namespace music {

struct Chord {
  std::int64_t start = 0;
  std::int64_t length = 0;
  int root = 0;                 // pitch class
  int bass = 0;                 // pitch class of the lowest note
  std::vector<int> intervals;   // from the root, ascending, first is 0
};
using Progression = std::vector<Chord>;

// Writes a phrase into a part from start; returns the tick after its last token.
std::int64_t play(Part& part, std::int64_t start, std::string_view phrase, int velocity = 85, int transpose = 0);

Progression progression(std::int64_t start, std::string_view text, int transpose = 0);
std::int64_t progressionEnd(const Progression& chords);

// Repeats a pattern from `from` up to `to` over the chords; chord notes are placed
// from the lowest key at or above `low`.
void arpeggiate(Part& part, const Progression& chords, std::int64_t from, std::int64_t to,
                std::string_view pattern, int low, int velocity = 80);

// Holds each chord in a close voicing around `centre`, optionally doubling the root below.
void sustainChords(Part& part, const Progression& chords, int centre, int velocity, bool rootBelow = false);

struct DrumLine {
  int key;
  std::string_view steps;  // one character a sixteenth: X accent, x hit, o soft, . silence
  int velocity = 90;
};
// Repeats drum lines (each on its own cycle) from `from` up to `to`.
void drumLoop(Part& part, std::int64_t from, std::int64_t to, const std::vector<DrumLine>& lines);

}  // namespace music
