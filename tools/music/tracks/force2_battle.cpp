// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm10, a battle against ガルディン's force: cunning, a trap closing.
// A, miyako-bushi (A B flat D E F), 146 bpm, 4/4. The tune is cut 3+3+2 against the
// beat; a shamisen ostinato and pizzicato nag underneath, tremolo strings tighten,
// and a break of woodblocks and taiko plays the same uneven cut.
// Form: ostinato (4) | A shamisen (8) | B tremolo strings (8) | A with shakuhachi (8) | break (6) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kTrap =
    "a4:3 e5:3 d5:2 e5:4 f5:4 | f5:3 e5:3 d5:2 bb4:8 | a4:3 e5:3 d5:2 e5:2 f5:2 a5:4 | g5:4 f5:4 e5:8 |"
    "d5:3 f5:3 a5:2 f5:4 e5:4 | d5:3 bb4:3 f4:2 bb4:8 | g4:4 bb4:4 d5:4 f5:4 | e5:12 r:4 |";
}  // namespace

Score composeForce2Battle() {
  Score s("Gardin battle", 146, 4, 4, 36);
  Part& shamisen = s.part({"Shamisen", 0, kShamisen, 127, 64, 40});
  Part& riff = s.part({"Shamisen ostinato", 1, kShamisen, 78, 36, 30});
  Part& tremolo = s.part({"Tremolo strings", 2, kTremoloStrings, 92, 76, 60});
  Part& pizz = s.part({"Pizzicato", 3, kPizzicato, 88, 90, 40});
  Part& flute = s.part({"Shakuhachi", 4, kShakuhachi, 92, 50, 60});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 100, 64, 30});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 100, 64, 40});
  Part& koto = s.part({"Koto", 7, kKoto, 84, 84, 50});
  Part& kit = s.part({"Drums", 9, 1, 84, 64, 40});

  const Progression chords = progression(0,
      "Am:16 Am Bb Am |"
      "Am:16 Bb Am Gm:8 A:8 Dm:16 Bb Gm A |"
      "Dm:16 Bb Gm A Dm Bb Gm E |"
      "Am:16 Bb Am Gm:8 A:8 Dm:16 Bb Gm A |"
      "Am:16 Am Bb Bb Gm A |"
      "Bb:16 E");

  shamisen.gate = 0.8;
  play(shamisen, s.at(4), kTrap, 108);
  play(tremolo, s.at(12),
       "d5:8 f5:8 | f5:8 d5:8 | bb5:12 a5:4 | a5:16 | d6:8 a5:8 | bb5:8 f5:8 | g5:8 bb5:8 | f5:8 e5:8 |", 90);
  play(koto, s.at(12),
       "a4:3 d5:3 f5:2 a5:8 | bb4:3 d5:3 f5:2 bb5:8 | g4:3 bb4:3 d5:2 g5:8 | a4:3 c#5:3 e5:2 a5:8 |"
       "a4:3 d5:3 f5:2 a5:8 | bb4:3 d5:3 f5:2 bb5:8 | g4:3 bb4:3 d5:2 g5:8 | g#4:3 b4:3 e5:2 g#5:8 |",
       80);
  play(shamisen, s.at(20), kTrap, 110);
  play(flute, s.at(20), "a4:16 | bb4:16 | a4:16 | bb4:8 a4:8 | a4:16 | f4:16 | d4:16 | e4:16 |", 70);
  play(tremolo, s.at(28), "a4:16 | a4:16 | bb4:16 | bb4:16 | bb4:16 | c#5:16 | d5:16 | d5:8 e5:8_ |", 76);

  riff.gate = 0.7;
  arpeggiate(riff, chords, 0, s.endTick(), "R:2 R:1 1:1 R:2 Fv:2 1:2 Fv:2 r:2 Fv:2", 57, 74);
  pizz.gate = 0.4;
  arpeggiate(pizz, chords, s.at(12), s.at(20), "0+2:3 0+2:3 1+3:2 r:8", 62, 76);
  bass.gate = 0.6;
  arpeggiate(bass, chords, 0, s.endTick(), "R:3 R:3 R:2 F:3 F:3 R:2", 33, 92);

  drumLoop(taiko, 0, s.at(28), {{45, "X..x..x.X..x..x.", 96}});
  drumLoop(taiko, s.at(28), s.endTick(), {{45, "X..x..x.X..x..x.X..x..x.x.x.xxxx", 100}, {52, "..x..x.x..x..x.x", 78}});
  drumLoop(kit, s.at(4), s.at(28),
           {{kLowWoodBlock, "x..x..x.x..x..x.", 64}, {kKick, "x.......x.......", 80}, {kSnare, "....x.......x..o", 72}});
  drumLoop(kit, s.at(28), s.endTick(), {{kHighWoodBlock, "x..x..x.x..x..x.", 74}, {kLowWoodBlock, ".x..x..x.x..x..x", 60}});
  for (int bar : {4, 12, 20}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 80}});
  return s;
}

}  // namespace music
