// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm04, the turn of ロクセイ's force, wise and steady: calm, noble, flowing water.
// G, yo pentatonic tune, 96 bpm, 3/4. Koto tune over koto ripples, shakuhachi
// answers, strings carry the last strain; soft taiko and a temple bell.
// Form: ripples (2) | A koto (8) | B shakuhachi (8) | A koto and strings (8) | B strings (8) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kStrainA =
    "d5:4 g5:4 e5:4 | d5:6 b4:2 a4:4 | g4:4 a4:4 c5:4 | d5:12 |"
    "e5:4 g5:4 a5:4 | g5:6 e5:2 d5:4 | c5:4 d5:4 e5:4 | a4:8 r:4 |";
constexpr const char* kStrainB =
    "b4:8 a4:4 | g4:4 e4:4 g4:4 | d5:12 | a4:6 b4:2 a4:4 |"
    "g4:8 e4:4 | g4:4 a4:4 c5:4 | e5:8 d5:4 | a4:6 c5:2 d5:4 |";
}  // namespace

Score composeForce1Theme() {
  Score s("Roksei", 96, 3, 4, 36);
  s.setLevel(1.17);
  Part& koto = s.part({"Koto", 0, kKoto, 104, 54, 60});
  Part& ripple = s.part({"Koto ripples", 1, kKoto, 76, 84, 60});
  Part& flute = s.part({"Shakuhachi", 2, kShakuhachi, 100, 70, 70});
  Part& strings = s.part({"Strings", 3, kSlowStrings, 84, 64, 70});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 92, 64, 40});
  Part& taiko = s.part({"Taiko", 5, kTaiko, 70, 64, 60});
  Part& bell = s.part({"Bell", 6, kTubularBells, 60, 90, 80});

  const Progression chords = progression(0,
      "G:12 D |"
      "G:12 Em C D G C Am7 D |"
      "Em:12 C G D Em C Am D |"
      "G:12 Em C D G C Am7 D |"
      "Em:12 C G D Em C Am D |"
      "C:12 D");

  play(koto, s.at(2), kStrainA, 90);
  play(flute, s.at(10), kStrainB, 84);
  play(koto, s.at(18), kStrainA, 96);
  play(flute, s.at(18), "g4:12 | g4:12 | e4:12 | f#4:12 | g4:12 | e4:12 | e4:12 | f#4:12 |", 60);
  play(strings, s.at(26), kStrainB, 92, 12);
  play(flute, s.at(26), "r:12 | r:12 | b4:12 | a4:12 | b4:12 | c5:12 | c5:8 b4:4 | a4:12 |", 62);
  play(koto, s.at(34), "g5:2 e5:2 d5:2 c5:2 a4:2 g4:2 | a4:4 c5:4 d5:4 |", 88);

  arpeggiate(ripple, chords, 0, s.endTick(), "0:2 2 3 4 3 2", 55, 62);
  sustainChords(strings, progression(s.at(2), "G:12 Em C D G C Am7 D Em C G D Em C Am D G Em C D G C Am7 D"), 60, 52);
  sustainChords(strings, progression(s.at(34), "C:12 D"), 60, 52);
  bass.gate = 0.9;
  arpeggiate(bass, chords, 0, s.endTick(), "R:8 F:4", 36, 78);

  drumLoop(taiko, s.at(2), s.endTick(), {{45, "X.......x...o.....o.....", 70}});
  for (int bar : {2, 10, 18, 26}) play(bell, s.at(bar), "g5:12", 66);
  return s;
}

}  // namespace music
