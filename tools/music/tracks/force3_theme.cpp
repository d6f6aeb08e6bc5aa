// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm06, the turn of フェブロ's force, grey and reserved: mountain mist, a mind kept close.
// C, in-scale (C D flat F G A flat), 72 bpm, 4/4. Shakuhachi over a low string drone
// and sparse koto; the koto sings the middle strain; a distant taiko and a bell.
// Form: A shakuhachi (8) | B koto (8) | A' shakuhachi with strings, ending on G (8).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

Score composeForce3Theme() {
  Score s("Febro", 72, 4, 4, 24);
  s.setLevel(1.16);
  Part& flute = s.part({"Shakuhachi", 0, kShakuhachi, 104, 60, 80});
  Part& koto = s.part({"Koto", 1, kKoto, 96, 80, 70});
  Part& drops = s.part({"Koto drops", 2, kKoto, 70, 40, 80});
  Part& strings = s.part({"Strings", 3, kSlowStrings, 80, 64, 80});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 84, 64, 50});
  Part& taiko = s.part({"Taiko", 5, kTaiko, 64, 64, 80});
  Part& bell = s.part({"Bell", 6, kTubularBells, 52, 80, 90});

  const Progression chords = progression(0,
      "Cm:16 Db Fm Cm Ab Db Fm:8 Gsus4:8 Cm:16 |"
      "Ab:16 Db Cm Fm Ab Db Gsus4 G |"
      "Cm:16 Db Fm Cm Ab Db Fm:8 Gsus4:8 Cm:8 Gsus4:8");

  play(flute, 0,
       "g4:8 ab4:4 g4:4 | f4:12 db4:4 | f4:4 g4:4 ab4:4 c5:4 | g4:16 |"
       "c5:8 db5:4 c5:4 | ab4:8 f4:8 | ab4:4 g4:4 f4:4 g4:4 | c4:12 r:4 |",
       84);
  play(koto, s.at(8),
       "eb5:4 c5:4 ab4:8 | db5:4 f5:4 ab5:8 | g5:8 f5:4 eb5:4 | c5:16 |"
       "eb5:4 ab5:4 g5:4 f5:4 | f5:8 db5:8 | c5:8 d5:4 c5:4 | b4:16 |",
       90);
  play(flute, s.at(8), "r:16 | r:16 | r:16 | f4:8 ab4:8 | ab4:16 | ab4:16 | g4:16 | g4:16 |", 60);
  play(flute, s.at(16),
       "g4:8 ab4:4 g4:4 | f4:12 db4:4 | f4:4 g4:4 ab4:4 c5:4 | g4:16 |"
       "c5:8 db5:4 c5:4 | ab4:8 f4:8 | ab4:4 g4:4 f4:4 g4:4 | c5:8 g4:8_ |",
       90);

  arpeggiate(drops, chords, 0, s.endTick(), "0:4 2 3 4 r:8 3:4 2", 55, 56);
  sustainChords(strings, chords, 60, 50, true);
  arpeggiate(bass, chords, 0, s.endTick(), "R:8_", 36, 70);

  drumLoop(taiko, 0, s.endTick(), {{43, "X...............................o.......o.......", 70}});
  for (int bar : {0, 8, 16}) play(bell, s.at(bar), "c5:16", 60);
  return s;
}

}  // namespace music
