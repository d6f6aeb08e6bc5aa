// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm13, a battle against ザンバル's force, the mightiest arm of the land: fierce, heavy.
// E minor, 158 bpm, 4/4. Heavy taiko and toms, a hammering shamisen riff, tremolo
// strings and brass stabs; the brass blare his force's own turn melody at battle pace.
// Form: drums (4) | A riff and strings (8) | B brass with his melody (8) | A (8) | C break (8) | turn (4).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kRiff = "e4:2 e4:1 e4:1 b4:2 e4:2 f4:2 e4:2 d5:2 b4:2";
constexpr const char* kFury =
    "b4:4 e5:4 f5:6 e5:2 | d5:4 b4:4 a4:8 | c5:4 e5:4 b5:6 a5:2 | g5:4 f#5:4 e5:8 |"
    "b4:4 e5:4 f5:6 e5:2 | d5:4 f5:4 a5:8 | g5:4 f5:4 e5:4 d5:4 | e5:12 r:4 |";
// The turn melody of his force, heard here with every note hammered.
constexpr const char* kBanner =
    "e5:4> b4:2 c5:2 b4:4 a4:4 | f4:2 a4:2 c5:2 e5:2 c5:4 a4:4 | e5:6 f5:2 e5:4 b4:4 | a4:6 d5:2 a4:8 |"
    "c5:4 e5:4 g5:4 e5:4 | f5:4 e5:2 c5:2 a4:8 | b4:4 e5:4 d5:4 a4:4 | e4:4> e5:4> r:8 |";
}  // namespace

Score composeForce0Battle() {
  Score s("Zambal battle", 158, 4, 4, 40);
  Part& shamisen = s.part({"Shamisen riff", 0, kShamisen, 80, 44, 30});
  Part& tremolo = s.part({"Tremolo strings", 1, kTremoloStrings, 110, 76, 50});
  Part& brass = s.part({"Brass", 2, kBrass, 127, 64, 50});
  Part& trombone = s.part({"Trombones", 3, kTrombone, 92, 54, 40});
  Part& flute = s.part({"Shakuhachi", 4, kShakuhachi, 90, 84, 60});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 104, 64, 30});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 110, 64, 40});
  Part& toms = s.part({"Melodic toms", 7, kMelodicTom, 80, 40, 40});
  Part& kit = s.part({"Drums", 9, 1, 88, 64, 40});

  const char* verse = "Em:16 Em C D Em Dm F Em ";
  const Progression chords = progression(0,
      std::string("Em:16 Em F Em ") + verse + "Em:16 F/E Em D C F Em:8 D:8 Em:16 " + verse +
      "Em:16 F Em F Am C B B " + "C:16 D Bsus4 B");

  shamisen.gate = 0.6;
  for (int bar = 4; bar < 36; ++bar) {
    if (bar >= 12 && bar < 20) continue;  // the riff gives way to the banner
    play(shamisen, s.at(bar), kRiff, 90);
  }
  play(tremolo, s.at(4), kFury, 90);
  play(brass, s.at(12), kBanner, 98);
  play(trombone, s.at(12), kBanner, 90, -12);
  play(tremolo, s.at(20), kFury, 96);
  play(flute, s.at(20), kFury, 82, -12);
  play(brass, s.at(28), "e5:2> r:6 e5:2> r:6 | f5:2> r:6 f5:2> r:2 e5:2 f5:2 | e5:2> r:6 e5:2> r:6 | f5:2> r:6 f5:4 g5:4 |"
                        "a5:8 g5:4 e5:4 | g5:8 e5:4 c5:4 | b4:16 | d#5:8 f#5:8 |", 94);
  play(brass, s.at(36), "e5:8 g5:8 | f#5:8 a5:8 | f#5:16 | d#5:8 b4:8_ |", 92);

  bass.gate = 0.6;
  arpeggiate(bass, chords, 0, s.endTick(), "b:2 b b b b b b F", 28, 96);
  arpeggiate(tremolo, chords, s.at(12), s.at(20), "0+2+3:16_", 52, 60);

  drumLoop(taiko, 0, s.endTick(), {{41, "X..x..x.X.x.X...X..x..x.X.xxX.x.", 104}});
  drumLoop(toms, 0, s.at(4), {{50, "x...............x...........x.x.", 80}, {43, "........x.x.x...........xxxx....", 80}});
  drumLoop(toms, s.at(28), s.at(36), {{50, "......x.......x.", 84}, {43, "..............xx", 84}});
  drumLoop(kit, s.at(4), s.at(36), {{kKick, "x.x...x.x.x...x.", 86}, {kSnare, "....X.......X...", 80}});
  drumLoop(kit, s.at(36), s.endTick(), {{kLowFloorTom, "x.x.x.x.x.x.x.x.xxxxxxxxXXXXXXXX", 80}});
  for (int bar : {4, 12, 20, 28, 32}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 86}});
  return s;
}

}  // namespace music
