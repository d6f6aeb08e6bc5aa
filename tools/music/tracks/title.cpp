// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm01, the title: stately and inviting. D, yo pentatonic melody, 76 bpm, 4/4.
// Form: koto intro (2) | A on shakuhachi (8) | A' on koto (8) | B on strings (8) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

// Sections are placed by bar, counted from 0: they start at 0, 2, 10, 18 and 26, and the piece
// ends at 28. Melody, chords and drums are written by separate calls, so moving a section means
// changing its bars in each of them.
Score composeTitle() {
  Score s("Title", 76, 4, 4, 28);
  s.setLevel(1.04);
  Part& koto = s.part({"Koto melody", 0, kKoto, 127, 70, 50});
  Part& harp = s.part({"Koto arpeggio", 1, kKoto, 78, 44, 50});
  Part& flute = s.part({"Shakuhachi", 2, kShakuhachi, 115, 60, 60});
  Part& pad = s.part({"Strings", 3, kSlowStrings, 80, 76, 70});
  Part& tune = s.part({"Strings melody", 4, kStrings, 70, 58, 60});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 96, 64, 40});
  Part& taiko = s.part({"Taiko", 6, kTaiko, 92, 64, 50});
  Part& kit = s.part({"Percussion", 9, 1, 80, 64, 50});

  const Progression intro = progression(s.at(0), "D:16 Asus4:8 A:8");
  // Each progression has to start where the last one ends. This one adds up to 128 sixteenths, or
  // 8 bars, so it runs from bar 2 to bar 10, where verse2 takes over.
  const Progression verse = progression(s.at(2), "D:16 G/D Em7 Asus4:8 A:8 D:16 Bm7 G:8 A:8 D:16");
  const Progression verse2 = progression(s.at(10), "D:16 G/D Em7 Asus4:8 A:8 D:16 Bm7 G:8 A:8 D:16");
  const Progression bridge = progression(s.at(18), "Bm:16 G D A Bm Em7 G Asus4:8 A:8");
  const Progression turn = progression(s.at(26), "G:16 Asus4:8 A:8");
  Progression all;
  // Joined in playing order, so the chords run on without a gap from bar 0 to bar 28.
  for (const Progression* p : {&intro, &verse, &verse2, &bridge, &turn}) all.insert(all.end(), p->begin(), p->end());

  const char* themeA =
      "a4:8 d5:4 b4:4 | b4:6 a4:2 g4:8 | e4:4 g4:4 a4:4 b4:4 | a4:10 g4:2 e4:4 |"
      "d5:8 e5:4 d5:4 | b4:8 a4:4 b4:4 | g4:6 a4:2 b4:4 a4:4 | d5:12 r:4 |";
  play(flute, s.at(2), themeA, 96);
  // The first four bars are themeA an octave up. The fifth goes to g6 where themeA would give d6,
  // so shifting themeA by 12 would not produce this line.
  play(koto, s.at(10),
       "a5:8 d6:4 b5:4 | b5:6 a5:2 g5:8 | e5:4 g5:4 a5:4 b5:4 | a5:10 g5:2 e5:4 |"
       "d6:8 e6:4 g6:4 | e6:8 d6:4 b5:4 | a5:6 b5:2 d6:4 e6:4 | d6:12 r:4 |",
       110);
  // Answering long notes under the koto.
  play(flute, s.at(10), "r:16 | d5:16 | b4:16 | d5:8 c#5:8 | a4:16 | b4:16 | d5:8 c#5:8 | a4:12 r:4 |", 66);
  play(tune, s.at(18),
       "b4:8 d5:8 | e5:8 d5:4 b4:4 | a4:8 f#4:4 a4:4 | e4:16 |"
       "b4:8 d5:8 | g5:8 e5:4 d5:4 | d5:8 b4:4 d5:4 | e5:16 |",
       88);
  play(flute, s.at(18), "f#5:16 | g5:8 d5:8 | f#5:16 | e5:16 | f#5:16 | e5:8 g5:8 | d5:8 b4:8 | a4:8 c#5:8 |", 70);
  // The turn climbs back towards the opening D.
  play(flute, s.at(26), "d5:6 b4:2 g4:8 | a4:4 b4:4 c#5:4 e5:4 |", 72);

  arpeggiate(harp, all, s.at(0), s.endTick(), "0:2 1 2 3 4 3 2 1", 62, 70);
  // The pad is filled section by section, as the last number differs: 58, 62, 70, then 64. The
  // intro is left out, so the pad rests for two bars.
  sustainChords(pad, verse, 62, 58);
  sustainChords(pad, verse2, 62, 62);
  sustainChords(pad, bridge, 64, 70, true);
  sustainChords(pad, turn, 64, 64);
  bass.gate = 0.85;
  arpeggiate(bass, all, s.at(2), s.endTick(), "R:8 F:4 R:4", 36, 84);
  // Covers just the two bars that the call above leaves out, so the bass is not doubled.
  arpeggiate(bass, intro, s.at(0), s.at(2), "R:16", 36, 70);

  drumLoop(taiko, s.at(0), s.at(1), {{45, "X...............", 92}});
  drumLoop(taiko, s.at(1), s.at(2), {{45, "x.......x.x.xxxx", 70}});
  // One character is a sixteenth, so 32 make two bars and this pattern is heard eight times.
  drumLoop(taiko, s.at(2), s.at(18), {{45, "X.......x.......X.......x...x...", 84}});
  drumLoop(taiko, s.at(18), s.at(26), {{45, "X.......x...x...X.......x.x.x...", 92}, {50, "....x.......x.......x.......x...", 62}});
  drumLoop(taiko, s.at(26), s.at(28), {{45, "X.......x.......X...x...x.x.xxxx", 80}});
  // The window is as long as the pattern, so the crash sounds once.
  drumLoop(kit, s.at(18), s.at(19), {{kCrash, "x...............", 70}});
  drumLoop(kit, s.at(2), s.at(26), {{kLowWoodBlock, "....x.......x...", 54}});
  return s;
}

}  // namespace music
