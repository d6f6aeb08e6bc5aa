// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm05, the turn of ガルディン's force, the schemer of the court: sly intrigue.
// A, miyako-bushi (A B flat D E F), 92 bpm, 4/4. Shamisen tune over creeping
// pizzicato and a koto ostinato; the koto takes the middle, shakuhachi shadows.
// Form: creep (2) | A shamisen (8) | B koto (8) | A with shakuhachi (8) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kStrainA =
    "a4:2' a4:2' e5:4 d5:2 e5:2 f5:4 | f5:2 e5:2 d5:4 bb4:8 | a4:2' d5:2' f5:4 e5:2 d5:2 a4:4 | bb4:4 a4:4 e4:8 |"
    "d5:2' d5:2' f5:4 a5:4 f5:4 | g5:4 f5:2 d5:2 bb4:8 | d5:4 bb4:4 f4:4 e4:4 | a4:12 r:4 |";
}  // namespace

Score composeForce2Theme() {
  Score s("Gardin", 92, 4, 4, 28);
  s.setLevel(1.22);
  Part& shamisen = s.part({"Shamisen", 0, kShamisen, 127, 60, 40});
  Part& koto = s.part({"Koto", 1, kKoto, 100, 76, 50});
  Part& ostinato = s.part({"Koto ostinato", 2, kKoto, 70, 40, 40});
  Part& pizz = s.part({"Pizzicato bass", 3, kPizzicato, 80, 64, 30});
  Part& strings = s.part({"Strings", 4, kStrings, 52, 88, 70});
  Part& flute = s.part({"Shakuhachi", 5, kShakuhachi, 88, 50, 60});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 76, 64, 50});
  Part& kit = s.part({"Percussion", 9, 1, 76, 64, 40});

  const Progression chords = progression(0,
      "Am:16 Am |"
      "Am:16 Bb Dm Am Dm Gm Bb:8 E:8 Am:16 |"
      "Dm:16 Gm Bb A Dm Gm Bb E |"
      "Am:16 Bb Dm Am Dm Gm Bb:8 E:8 Am:16 |"
      "Bb:16 E");

  shamisen.gate = 0.8;
  play(shamisen, s.at(2), kStrainA, 104);
  play(koto, s.at(10),
       "f5:4 e5:4 d5:8 | bb5:4 a5:4 g5:8 | f5:2 g5:2 f5:2 d5:2 bb4:8 | a4:4 e5:12 |"
       "d6:4 a5:4 f5:4 d5:4 | g5:4 bb5:4 a5:4 g5:4 | f5:4 d5:4 bb4:4 f4:4 | e4:4 f4:4 g#4:4 b4:4 |",
       92);
  play(shamisen, s.at(18), kStrainA, 108);
  play(flute, s.at(18), "e4:16 | d4:16 | f4:16 | e4:16 | a4:16 | bb4:16 | f4:8 g#4:8 | a4:12 r:4 |", 66);
  play(shamisen, s.at(26), "f5:4 e5:4 d5:4 bb4:4 | a4:4 f4:4 e4:8 |", 88);

  pizz.gate = 0.5;
  arpeggiate(pizz, chords, 0, s.endTick(), "R:2 r F R O r F R", 33, 92);
  ostinato.gate = 0.7;
  arpeggiate(ostinato, chords, 0, s.endTick(), "O:2 2 1 2 O 2 1 2", 57, 64);
  sustainChords(strings, progression(s.at(10), "Dm:16 Gm Bb A Dm Gm Bb E"), 64, 48);
  sustainChords(strings, progression(s.at(26), "Bb:16 E"), 64, 44);

  drumLoop(taiko, 0, s.endTick(), {{45, "X...............x.......o.......", 76}});
  drumLoop(kit, s.at(2), s.at(26), {{kLowWoodBlock, "....x.......x...", 60}, {kHighWoodBlock, "..............o.", 66}});
  return s;
}

}  // namespace music
