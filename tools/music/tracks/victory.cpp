// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm14, the unification: triumphant. D major, 112 bpm, 4/4. A trumpet fanfare, then
// the title melody in full brass over koto runs and taiko, a soaring string strain,
// and the title melody once more with everyone, turning back to the fanfare.
// Form: fanfare (4) | title melody, brass (8) | B strings (8) | title melody, tutti (8).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kFanfare =
    "d5:2 d5:1 d5:1 a5:4 f#5:2 f#5:1 f#5:1 d5:4 | g5:2 g5:1 g5:1 b5:4 a5:2 g5:2 e5:4 |"
    "f#5:2 f#5:1 f#5:1 a5:4 d6:4 a5:4 | e5:2 f#5:2 g5:2 a5:2 e5:8 |";
// The title melody, with its last bar either closing or turning to the fanfare.
constexpr const char* kTitleMelody =
    "a4:8 d5:4 b4:4 | b4:6 a4:2 g4:8 | e4:4 g4:4 a4:4 b4:4 | a4:10 g4:2 e4:4 |"
    "d5:8 e5:4 d5:4 | b4:8 a4:4 b4:4 | g4:6 a4:2 b4:4 a4:4 |";
}  // namespace

Score composeVictory() {
  Score s("Victory", 112, 4, 4, 28);
  Part& trumpet = s.part({"Trumpets", 0, kTrumpet, 120, 60, 50});
  Part& brass = s.part({"Brass", 1, kBrass, 92, 72, 50});
  Part& strings = s.part({"Strings", 2, kStrings, 96, 80, 60});
  Part& pad = s.part({"Slow strings", 3, kSlowStrings, 76, 48, 70});
  Part& koto = s.part({"Koto", 4, kKoto, 84, 90, 50});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 100, 64, 30});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 100, 64, 50});
  Part& timpani = s.part({"Timpani", 7, kTimpani, 90, 64, 50});
  Part& flute = s.part({"Shakuhachi", 8, kShakuhachi, 86, 40, 60});
  Part& kit = s.part({"Drums", 9, 1, 84, 64, 50});

  const char* verse = "D:16 G/D Em7 Asus4:8 A:8 D:16 Bm7 G:8 A:8 ";
  const Progression chords = progression(0,
      std::string("D:16 G D A ") + verse + "D:16 " + "G:16 A F#m Bm G A Bm:8 G:8 A:16 " + verse + "D:8 A:8");

  play(trumpet, 0, kFanfare, 96);
  play(brass, 0, "d4+a4:16 | d4+b4:16 | d4+a4:16 | c#4+a4:16 |", 80);
  play(trumpet, s.at(4), std::string(kTitleMelody) + "d5:12 r:4 |", 96, 12);
  play(brass, s.at(4), std::string(kTitleMelody) + "d5:12 r:4 |", 88);
  play(strings, s.at(12),
       "d5:4 g5:4 b5:8 | a5:6 g5:2 e5:8 | f#5:4 a5:4 c#6:8 | b5:12 a5:4 |"
       "g5:6 a5:2 b5:4 d6:4 | c#6:8 a5:8 | b5:4 a5:4 g5:4 b5:4 | a5:16 |",
       96);
  play(flute, s.at(12), "b4:16 | c#5:16 | a4:16 | d5:16 | b4:16 | e5:16 | d5:8 b4:8 | c#5:16 |", 70);
  play(trumpet, s.at(20), std::string(kTitleMelody) + "d5:8 a4:4 c#5:4 |", 100, 12);
  play(strings, s.at(20), std::string(kTitleMelody) + "d5:8 e5:4 a5:4_ |", 90);

  sustainChords(pad, chords, 62, 56, true);
  koto.gate = 0.8;
  arpeggiate(koto, chords, s.at(4), s.endTick(), "0:1 1 2 3 4 5 6 7 6 5 4 3 2 1 0 1", 62, 64);
  bass.gate = 0.7;
  arpeggiate(bass, chords, 0, s.endTick(), "R:4 R:2 F:2 O:4 F:4", 38, 88);

  drumLoop(taiko, 0, s.endTick(), {{45, "X.......X...x...X.......X.x.x.x.", 96}});
  drumLoop(timpani, 0, s.at(4), {{38, "X...x.x.X.......", 88}});
  drumLoop(timpani, s.at(4), s.endTick(), {{38, "X...............x.......x.......", 80}});
  drumLoop(kit, s.at(4), s.endTick(), {{kSnare, "....x.......x.xx", 70}, {kKick, "x.......x.......", 80}});
  for (int bar : {0, 4, 12, 20}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "X", 82}});
  return s;
}

}  // namespace music
