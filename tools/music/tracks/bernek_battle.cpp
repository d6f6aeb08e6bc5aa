// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm12, a battle led by ベルネク, the hopeless weakling: brave noise and panic.
// F minor turning to F major when he trips, 176 bpm, 4/4. His own tune (the
// repeated notes and the octave fall of his turn music) runs on xylophone and
// bassoon in minor, too fast; pizzicato scurries, tuba stumbles, woodblocks and
// taiko clatter, a vibraslap and a cymbal crash come in the wrong places.
// Form: scurry (2) | A xylophone (8) | A bassoon (8) | B chase (8) | A major (8) | stumble (4) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kPanic =
    "c5:2' r:2 c5:1' c5:1' f5:2' ab5:4 g5:2 f5:2 | e5:2' g5:2' bb5:4 ab5:2 g5:2 e5:4 |"
    "f5:2' ab5:2' c6:4> b5:2 c6:2 ab5:4 | db6:2 c6:2 bb5:2 ab5:2 g5:4 r:4 |"
    "c5:2' r:2 c5:1' c5:1' f5:2' ab5:4 g5:2 f5:2 | f#5:2 a5:2 c6:4 bb5:2 a5:2 f#5:4 |"
    "g5:3 ab5:1 bb5:2 g5:2 e5:2 g5:2 bb4:4 | ab4:2' c5:2' f5:4> r:2 c5:2' f4:4' |";
constexpr const char* kBrave =
    "c5:2' r:2 c5:1' c5:1' f5:2' a5:4 g5:2 f5:2 | e5:2' g5:2' bb5:4 a5:2 g5:2 e5:4 |"
    "f5:2' a5:2' c6:4> b5:2 c6:2 a5:4 | d6:2 c6:2 bb5:2 a5:2 g5:4 r:4 |"
    "c5:2' r:2 c5:1' c5:1' f5:2' a5:4 g5:2 f5:2 | f#5:2 a5:2 d6:4 c6:2 a5:2 f#5:4 |"
    "g5:3 a5:1 bb5:2 g5:2 e5:2 g5:2 bb4:4 | a4:2' c5:2' f5:4> r:2 c5:2' f4:4' |";
}  // namespace

Score composeBernekBattle() {
  Score s("Bernek battle", 176, 4, 4, 40);
  s.setLevel(1.11);
  Part& xylo = s.part({"Xylophone", 0, kXylophone, 127, 70, 40});
  Part& bassoon = s.part({"Bassoon", 1, kBassoon, 110, 50, 30});
  Part& pizz = s.part({"Pizzicato", 2, kPizzicato, 86, 84, 40});
  Part& tuba = s.part({"Tuba", 3, kTuba, 100, 64, 20});
  Part& shamisen = s.part({"Shamisen", 4, kShamisen, 127, 40, 30});
  Part& trumpet = s.part({"Trumpet", 5, kTrumpet, 80, 76, 40});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 92, 64, 40});
  Part& kit = s.part({"Percussion", 9, 1, 84, 64, 30});

  const char* minor = "Fm:16 C7 Fm Bbm:8 C7:8 Fm:16 D7 Gm:8 C7:8 Fm:16 ";
  const char* major = "F:16 C7 F Bb:8 C7:8 F:16 D7 Gm:8 C7:8 F:16 ";
  const Progression chords = progression(0,
      std::string("Fm:16 C7 ") + minor + minor + "Db:16 C7 Db C7 Bbm Fm G7 C7 " + major +
      "Fm:16 Db C7 C7 Db:16 C7");

  xylo.gate = 0.7;
  play(xylo, s.at(2), kPanic, 108);
  bassoon.gate = 0.75;
  play(bassoon, s.at(10), kPanic, 94, -24);
  play(xylo, s.at(10), "r:16 | r:16 | r:16 | r:16 | c6:1 b5:1 bb5:1 a5:1 ab5:1 g5:1 gb5:1 f5:1 r:8 | r:16 | r:16 | r:16 |", 86);
  // The chase: the head in sequence, higher each time, and a chromatic scramble.
  shamisen.gate = 0.6;
  play(shamisen, s.at(18),
       "f5:2 f5:1 f5:1 ab5:2 f5:2 db5:4 r:4 | e5:2 e5:1 e5:1 g5:2 e5:2 c5:4 r:4 |"
       "ab5:2 ab5:1 ab5:1 c6:2 ab5:2 f5:4 r:4 | g5:2 g5:1 g5:1 bb5:2 g5:2 e5:4 r:4 |"
       "f5:2 db5:2 bb4:2 db5:2 f5:2 bb5:2 ab5:2 f5:2 | c5:2 f5:2 ab5:2 c6:2 ab5:2 f5:2 c5:4 |"
       "g4:1 ab4:1 a4:1 bb4:1 b4:1 c5:1 db5:1 d5:1 eb5:1 e5:1 f5:1 f#5:1 g5:4 |"
       "c6:1 b5:1 bb5:1 a5:1 ab5:1 g5:1 gb5:1 f5:1 e5:4 c5:4 |",
       104);
  play(trumpet, s.at(18), "db5:16 | c5:16 | db5:16 | c5:16 | bb4:16 | c5:16 | b4:16 | bb4:16 |", 56);
  play(xylo, s.at(26), kBrave, 110);
  play(bassoon, s.at(26), kBrave, 86, -24);
  play(trumpet, s.at(34), "c5:2 r:2 c5:2 r:2 c5:4 db5:4 | c5:16 | c5:2 c5:2 c5:2 c5:2 b4:4 bb4:4 | e4:8 r:8 |", 86);
  play(bassoon, s.at(38), "f3:2 ab3:2 c4:2 db4:2 c4:4 r:4 | c3:2' e3:2' g3:2' bb3:2' c4:8_ |", 92);

  pizz.gate = 0.45;
  arpeggiate(pizz, chords, 0, s.endTick(), "0:2 2 1 2 0 2 1 2", 60, 74);
  tuba.gate = 0.6;
  arpeggiate(tuba, chords, 0, s.endTick(), "R:4 F:4 R:2 R:2 Fv:4", 41, 88);

  drumLoop(taiko, 0, s.endTick(), {{45, "X...x.x.X...x...X...x.x.X.x.x.xx", 90}});
  drumLoop(kit, 0, s.endTick(),
           {{kHighWoodBlock, "x.x.x.x.x.x.x.x.", 66}, {kLowWoodBlock, "....x.......x..x", 74}, {kSnare, "....x.......x...", 70}});
  for (int bar : {9, 17, 25, 33}) drumLoop(kit, s.at(bar, 12), s.at(bar, 13), {{kVibraslap, "x", 88}});
  for (int bar : {3, 14, 29}) drumLoop(kit, s.at(bar, 7), s.at(bar, 8), {{kCrash, "x", 78}});
  return s;
}

}  // namespace music
