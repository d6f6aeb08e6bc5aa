// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm08, a battle against フェブロ's force: dark and ominous, a slow tide.
// C, in-scale (C D flat F G A flat), 136 bpm, 4/4. Low strings churn in sixteenths
// under heavy taiko; the shakuhachi cries, trombones answer; a taiko break.
// Form: churn (4) | A shakuhachi (8) | B trombones (8) | A strings (8) | break (6) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kCry =
    "c5:12 db5:2 c5:2 | g4:16 | ab4:8 f4:4 ab4:4 | g4:12 r:4 |"
    "f4:4 ab4:4 c5:4 db5:4 | f5:8 db5:8 | eb5:8 d5:8 | c5:12 r:4 |";
}  // namespace

Score composeForce3Battle() {
  Score s("Febro battle", 136, 4, 4, 36);
  s.setLevel(0.97);
  Part& flute = s.part({"Shakuhachi", 0, kShakuhachi, 127, 60, 60});
  Part& trombone = s.part({"Trombones", 1, kTrombone, 100, 50, 50});
  Part& churn = s.part({"Low strings", 2, kStrings, 70, 70, 40});
  Part& tremolo = s.part({"Tremolo strings", 3, kTremoloStrings, 76, 84, 60});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 100, 64, 30});
  Part& taiko = s.part({"Taiko", 5, kTaiko, 108, 64, 40});
  Part& koto = s.part({"Koto", 6, kKoto, 80, 40, 50});
  Part& lead = s.part({"Strings lead", 7, kStrings, 96, 60, 50});
  Part& kit = s.part({"Drums", 9, 1, 84, 64, 40});

  const Progression chords = progression(0,
      "Cm:16 Cm Cm Db |"
      "Cm:16 Cm Db Cm Fm Db Ab:8 G:8 Cm:16 |"
      "Fm:16 Db Ab G Fm Db Ab G |"
      "Cm:16 Cm Db Cm Fm Db Ab:8 G:8 Cm:16 |"
      "Cm:16 Cm Db Db Ab G |"
      "Ab:16 G");

  play(flute, s.at(4), kCry, 94);
  play(trombone, s.at(12),
       "f3:8 c4:8 | db4:8 ab3:8 | c4:4 eb4:4 ab4:8 | g4:8 d4:4 b3:4 |"
       "f4:8 ab4:8 | f4:4 ab4:4 db4:8 | c4:8 eb4:8 | d4:4 b3:4 g3:8 |",
       96);
  play(lead, s.at(20), kCry, 94, 12);
  play(flute, s.at(20), "g4:16 | eb4:16 | f4:16 | eb4:16 | c4:16 | f4:16 | ab4:8 b4:8 | c5:16 |", 72);
  play(trombone, s.at(34), "ab3:4 ab3:4 ab3:4 ab3:4 | g3:4> g3:4> b3:4> d4:4_ |", 92);

  churn.gate = 0.7;
  arpeggiate(churn, chords, 0, s.endTick(), "R:1 R F R R R 1 R R R F R 1 R F R", 48, 80);
  sustainChords(tremolo, progression(s.at(12), "Fm:16 Db Ab G Fm Db Ab G"), 67, 64);
  sustainChords(tremolo, progression(s.at(28), "Cm:16 Cm Db Db Ab G Ab G"), 67, 70);
  arpeggiate(bass, chords, 0, s.endTick(), "R:4 R:2 R:2 R:4 Rv:2 R:2", 36, 92);
  arpeggiate(koto, chords, s.at(28), s.at(34), "O:1 2 1 2 O 2 1 2", 60, 70);

  drumLoop(taiko, 0, s.at(28), {{43, "X.......x.x.....X.......x.x.x.x.", 100}});
  drumLoop(taiko, s.at(28), s.endTick(), {{43, "X..x..x.X..x..x.X.x.x.x.XxxxXxxx", 100}, {50, "....x.......x.......x.......x...", 80}});
  drumLoop(kit, s.at(4), s.at(28), {{kLowFloorTom, "....x.......x...", 80}, {kLowKick, "x.......x.......", 84}});
  for (int bar : {4, 12, 20, 28}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kChinaCymbal, "x", 76}});
  return s;
}

}  // namespace music
