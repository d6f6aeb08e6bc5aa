// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm09, a battle against ロクセイ's force: swift and flowing, a river in flood.
// G minor, 160 bpm, 4/4. Koto runs in sixteenths, the shakuhachi and then strings
// carry the tune, a shamisen figure in the middle, taiko and drums push on.
// Form: runs (4) | A shakuhachi (8) | A strings (8) | B shamisen (8) | A tutti (8) | turn (4).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kFlood =
    "g5:4 d5:4 bb5:6 a5:2 | g5:4 f5:2 eb5:2 d5:8 | c5:4 d5:4 f5:4 a5:4 | g5:16 |"
    "c6:6 bb5:2 g5:4 eb5:4 | f5:4 g5:2 f5:2 eb5:8 | d5:4 f#5:4 a5:4 c6:4 | d6:12 r:4 |";
}  // namespace

Score composeForce1Battle() {
  Score s("Roksei battle", 160, 4, 4, 40);
  Part& flute = s.part({"Shakuhachi", 0, kShakuhachi, 104, 56, 50});
  Part& strings = s.part({"Strings", 1, kStrings, 96, 72, 50});
  Part& shamisen = s.part({"Shamisen", 2, kShamisen, 127, 80, 40});
  Part& koto = s.part({"Koto", 3, kKoto, 80, 40, 40});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 100, 64, 30});
  Part& horn = s.part({"Horns", 5, kFrenchHorn, 84, 60, 50});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 100, 64, 40});
  Part& kit = s.part({"Drums", 9, 1, 84, 64, 40});

  const Progression chords = progression(0,
      "Gm:16 Eb F D |"
      "Gm:16 Eb F Gm Cm Eb D D |"
      "Gm:16 Eb F Gm Cm Eb D D |"
      "Cm:16 Gm Eb F Cm Gm Eb:8 F:8 D:16 |"
      "Gm:16 Eb F Gm Cm Eb D D |"
      "Eb:16 F Cm D");

  play(flute, s.at(4), kFlood, 92, -12);
  play(strings, s.at(12), kFlood, 92);
  const char* figure =
      "c5:2 eb5:2 g5:2 eb5:2 c5:2 eb5:2 g5:4 | d5:2 g5:2 bb5:2 g5:2 d5:2 g5:2 bb5:4 |"
      "eb5:2 g5:2 bb5:2 g5:2 f5:2 eb5:2 d5:4 | c5:2 f5:2 a5:2 f5:2 c5:2 a4:2 f4:4 |";
  shamisen.gate = 0.7;
  play(shamisen, s.at(20), figure, 110);
  play(shamisen, s.at(24),
       "c5:2 eb5:2 g5:2 eb5:2 c5:2 eb5:2 g5:4 | d5:2 g5:2 bb5:2 g5:2 d5:2 g5:2 bb5:4 |"
       "g5:4 f5:4 a5:4 c6:4 | d6:4 a5:4 f#5:4 d5:4 |",
       112);
  play(horn, s.at(20), "c4:16 | d4:16 | eb4:16 | f4:16 | c4:16 | d4:16 | eb4:8 f4:8 | f#4:16 |", 58);
  play(strings, s.at(28), kFlood, 100);
  play(flute, s.at(28), kFlood, 86, -12);
  play(horn, s.at(28), "g3:16 | g3:16 | a3:16 | bb3:16 | c4:16 | bb3:16 | a3:16 | a3:16 |", 76);
  play(horn, s.at(36), "eb4:16 | f4:16 | eb4:16 | d4:8 f#4:8_ |", 80);

  koto.gate = 0.8;
  arpeggiate(koto, chords, 0, s.endTick(), "0:1 1 2 3 2 1 0 1 2 3 4 3 2 1 2 1", 55, 68);
  bass.gate = 0.6;
  arpeggiate(bass, chords, 0, s.endTick(), "R:2 R O R R R F R", 31, 92);

  drumLoop(taiko, 0, s.endTick(), {{45, "X.....x...x.X...X.....x...x.x.x.", 96}});
  drumLoop(kit, s.at(4), s.at(36),
           {{kKick, "x.......x.x.....", 84}, {kSnare, "....x.......x...", 76}, {kRide, "x.x.x.x.x.x.x.x.", 52}});
  drumLoop(kit, s.at(36), s.endTick(), {{kHighMidTom, "....x...x...x...xxxx....x.x.xxxx", 70}, {kLowTom, "x.......xx..x...", 78}});
  for (int bar : {4, 12, 20, 28}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 82}});
  return s;
}

}  // namespace music
