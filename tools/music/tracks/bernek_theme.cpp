// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm02, the turn of ベルネク: a buffoon's march. F major, 132 bpm, 4/4.
// Bassoon tune over tuba oom-pah and pizzicato after-beats; shamisen joins the
// repeat, xylophone takes the chromatic middle; woodblocks tick, a vibraslap trips.
// Form: vamp (2) | A (8) | A' (8) | B in B flat (8) | A head (4) | tag on C7 (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
// The buffoon's tune: repeated notes, a wrong-note neighbour, a fall of an octave.
constexpr const char* kHead =
    "c4:2' r:2 c4:1' c4:1' f4:2' a4:4 g4:2 f4:2 | e4:2' g4:2' bb4:4 a4:2 g4:2 e4:4 |"
    "f4:2' a4:2' c5:4> b4:2 c5:2 a4:4 | d5:2 c5:2 bb4:2 a4:2 g4:4 r:4 |";
constexpr const char* kTail =
    "c4:2' r:2 c4:1' c4:1' f4:2' a4:4 g4:2 f4:2 | f#4:2 a4:2 d5:4 c5:2 a4:2 f#4:4 |"
    "g4:3 a4:1 bb4:2 g4:2 e4:2 g4:2 bb3:4 | a3:2' c4:2' f4:4> r:2 c4:2' f3:4' |";
}  // namespace

Score composeBernekTheme() {
  Score s("Bernek", 132, 4, 4, 32);
  s.setLevel(1.21);
  Part& bassoon = s.part({"Bassoon", 0, kBassoon, 110, 56, 30});
  Part& shamisen = s.part({"Shamisen", 1, kShamisen, 110, 80, 30});
  Part& xylo = s.part({"Xylophone", 2, kXylophone, 127, 70, 40});
  Part& pizz = s.part({"Pizzicato", 3, kPizzicato, 90, 44, 40});
  Part& tuba = s.part({"Tuba", 4, kTuba, 96, 64, 20});
  Part& clarinet = s.part({"Clarinet", 5, kClarinet, 70, 84, 40});
  Part& kit = s.part({"Percussion", 9, 1, 84, 64, 30});

  const Progression chords = progression(0,
      "F:16 C7 |"
      "F:16 C7 F Bb:8 C7:8 F:16 D7 Gm:8 C7:8 F:16 |"
      "F:16 C7 F Bb:8 C7:8 F:16 D7 Gm:8 C7:8 F:8 C7:8 |"
      "Bb:16 Bb F F G7 C7 F C7 |"
      "F:16 C7 F Bb:8 C7:8 |"
      "Gm:8 C7:8 F:8 C7:8");

  bassoon.gate = 0.8;
  play(bassoon, s.at(2), kHead, 88);
  play(bassoon, s.at(6), kTail, 88);
  play(shamisen, s.at(10), kHead, 80, 12);
  play(bassoon, s.at(10), kHead, 80);
  play(shamisen, s.at(14),
       "c4:2' r:2 c4:1' c4:1' f4:2' a4:4 g4:2 f4:2 | f#4:2 a4:2 d5:4 c5:2 a4:2 f#4:4 |"
       "g4:3 a4:1 bb4:2 g4:2 e4:2 g4:2 bb3:4 | a3:2' c4:2' f4:2' a4:2' g4:2 a4:2 bb4:2 b4:2 |",
       80, 12);
  play(bassoon, s.at(14), kTail, 76);
  play(xylo, s.at(18),
       "d5:2 f5:2 bb5:4 a5:2 bb5:2 f5:4 | d5:2 eb5:2 e5:2 f5:2 d5:4 bb4:4 |"
       "c5:2 f5:2 a5:4 g#5:2 a5:2 f5:4 | c5:2 c#5:2 d5:2 eb5:2 e5:8 |"
       "d5:2 g5:2 b5:4 a5:2 g5:2 f5:4 | e5:2 g5:2 c6:4 bb5:2 g5:2 e5:4 |"
       "f5:4' a4:4' c5:4' f5:4' | g4:1 a4:1 bb4:1 b4:1 c5:1 c#5:1 d5:1 eb5:1 e5:4' r:4 |",
       104);
  play(clarinet, s.at(18), "bb4:16 | bb4:16 | a4:16 | a4:16 | b4:16 | bb4:16 | a4:16 | bb4:16 |", 56);
  play(bassoon, s.at(26), kHead, 92);
  play(bassoon, s.at(30), "bb3:2 a3:2 g3:2 e3:2 f3:4 r:4 | c4:2' r:2 c4:2' r:2 g3:2' r:2 c3:4_ |", 88);

  tuba.gate = 0.7;
  arpeggiate(tuba, chords, 0, s.endTick(), "R:4 F:4 R:4 Fv:4", 41, 84);
  arpeggiate(pizz, chords, 0, s.endTick(), "r:4 0+1+2:4' r:4 0+1+2:4'", 57, 70);
  drumLoop(kit, 0, s.endTick(), {{kHighWoodBlock, "x.......x.......", 76}, {kLowWoodBlock, "....x.......x...", 76}});
  drumLoop(kit, s.at(9, 12), s.at(10), {{kVibraslap, "x...", 80}});
  drumLoop(kit, s.at(25, 12), s.at(26), {{kVibraslap, "x...", 80}});
  drumLoop(kit, s.at(31, 12), s.at(32), {{kSnare, "xxxx", 60}});
  return s;
}

}  // namespace music
