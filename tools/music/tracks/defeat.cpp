// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm15, the fall of the player's force: a lament. A, in-scale (A B flat D E F),
// 60 bpm, 4/4. A lone shakuhachi over slow strings and a heartbeat of taiko; the
// strings take the second strain with the shakuhachi answering, and the last bar
// sighs down to G sharp, leading back to the first A.
// Form: A shakuhachi (8) | A' strings (8).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

Score composeDefeat() {
  Score s("Defeat", 60, 4, 4, 16);
  s.setLevel(1.12);
  Part& flute = s.part({"Shakuhachi", 0, kShakuhachi, 127, 58, 80});
  Part& strings = s.part({"Strings", 1, kStrings, 70, 72, 80});
  Part& pad = s.part({"Slow strings", 2, kSlowStrings, 80, 64, 80});
  Part& koto = s.part({"Koto", 3, kKoto, 76, 84, 80});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 84, 64, 60});
  Part& taiko = s.part({"Taiko", 5, kTaiko, 66, 64, 80});
  Part& bell = s.part({"Bell", 6, kTubularBells, 50, 40, 90});

  const Progression chords = progression(0,
      "Am:16 Bb Dm Am Dm Gm Bb:8 E:8 Am:16 |"
      "Dm:16 Bb Am Dm Gm Bb Am:8 F:8 Esus4:8 E:8");

  play(flute, 0,
       "e5:8 f5:4 e5:4 | d5:12 bb4:4 | a4:4 d5:4 f5:8 | e5:16 |"
       "f5:6 e5:2 d5:4 a4:4 | bb4:6 a4:2 g4:8 | f4:8 e4:8 | a4:16 |",
       80);
  play(strings, s.at(8),
       "a5:8 f5:4 d5:4 | f5:8 d5:4 bb4:4 | e5:12 d5:2 e5:2 | f5:8 a5:8 |"
       "bb5:6 a5:2 g5:8 | f5:8 d5:8 | e5:8 c5:8 | mp a4:8 g#4:8_ |",
       84);
  play(flute, s.at(8), "r:8 d5:4 a4:4 | r:8 f5:8 | r:16 | r:8 e5:4 f5:4 | r:8 d5:8 | r:8 bb4:4 a4:4 | r:16 | r:8 b4:8 |", 64);

  sustainChords(pad, chords, 60, 50, true);
  koto.gate = 0.95;
  arpeggiate(koto, chords, 0, s.endTick(), "0:2 2 3 4 r:8", 57, 54);
  arpeggiate(bass, chords, 0, s.endTick(), "R:8_", 33, 66);

  drumLoop(taiko, 0, s.endTick(), {{41, "X...o...........................", 70}});
  for (int bar : {0, 8}) play(bell, s.at(bar), "a4:16", 58);
  return s;
}

}  // namespace music
