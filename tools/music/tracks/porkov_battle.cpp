// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm07, a battle led by ポルコフ, the peerless general: heroic and unstoppable.
// D minor, 150 bpm, 4/4. His call is a leap of a fifth and an octave (D A D), given
// by horns over driving strings, then by the whole brass; strings sing a broad
// middle in F; in the fray trombones throw the call to the trumpets over koto runs.
// Form: drums and strings (4) | A horns (8) | A brass (8) | B strings (8) | C fray (8) | turn (2).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kCall =
    "d4:2 a4:2 d5:8> c5:2 d5:2 | e5:4 f5:4 e5:2 d5:2 a4:4 | bb4:6 c5:2 d5:4 f5:4 | e5:8 c5:4 g4:4 |"
    "d4:2 a4:2 d5:8> c5:2 d5:2 | g5:6 f5:2 d5:4 bb4:4 |";
}  // namespace

Score composePorkovBattle() {
  Score s("Porkov", 150, 4, 4, 38);
  s.setLevel(0.94);
  Part& horn = s.part({"Horns", 0, kFrenchHorn, 104, 54, 50});
  Part& brass = s.part({"Brass", 1, kBrass, 127, 74, 50});
  Part& trombone = s.part({"Trombones", 2, kTrombone, 127, 44, 40});
  Part& strings = s.part({"Strings", 3, kStrings, 96, 70, 50});
  Part& ostinato = s.part({"Strings ostinato", 4, kStrings, 66, 50, 40});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 100, 64, 30});
  Part& koto = s.part({"Koto", 6, kKoto, 84, 90, 40});
  Part& taiko = s.part({"Taiko", 7, kTaiko, 100, 64, 40});
  Part& timpani = s.part({"Timpani", 8, kTimpani, 92, 64, 40});
  Part& kit = s.part({"Drums", 9, 1, 88, 64, 40});

  const Progression chords = progression(0,
      "Dm:16 Dm Bb:8 C:8 A:16 |"
      "Dm:16 Dm Bb C Dm Gm A A |"
      "Dm:16 Dm Bb C Dm Gm Gm:8 A:8 Dm:16 |"
      "Bb:16 C F Dm Gm C F A |"
      "Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8 |"
      "Bb:8 C:8 A:16");

  play(horn, s.at(4), std::string(kCall) + "a4:4 c#5:4 e5:4 g5:4 | a5:12 r:4 |", 92);
  play(brass, s.at(12), std::string(kCall) + "g5:6 f5:2 e5:4 c#5:4 | d5:12 r:4 |", 96);
  play(horn, s.at(12), std::string(kCall) + "g5:6 f5:2 e5:4 c#5:4 | d5:12 r:4 |", 80, -12);
  play(strings, s.at(20),
       "f5:8 d5:4 f5:4 | g5:8 e5:4 c5:4 | a5:12 g5:2 f5:2 | d5:16 |"
       "bb5:8 a5:4 g5:4 | e5:8 f5:4 g5:4 | a5:8 c6:8 | a5:4 e5:4 c#5:4 e5:4 |",
       94);
  play(horn, s.at(20), "d4:16 | e4:16 | f4:16 | f4:16 | d4:16 | e4:16 | c4:16 | c#4:16 |", 72);
  for (int bar : {28, 30, 32, 34}) {
    play(trombone, s.at(bar), "d3:2 a3:2 d4:6 c4:2 bb3:2 c4:2 | bb3:6 f3:2 a3:8 |", 94);
    if (bar >= 32) play(brass, s.at(bar, 8), "g4:2 d5:2 e5:4 | f5:4 e5:2 d5:2 c#5:8 |", 90);
  }
  play(brass, s.at(36), "d5:4> d5:2 d5:2 e5:4 e5:4 | e5:16_ |", 92);

  ostinato.gate = 0.55;
  arpeggiate(ostinato, chords, 0, s.endTick(), "R:2 R O R F R O F", 50, 76);
  sustainChords(strings, progression(s.at(28), "Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8 Dm:8 C:8 Bb:8 A:8"), 64, 60);
  bass.gate = 0.6;
  arpeggiate(bass, chords, 0, s.endTick(), "R:2 R R R R R F R", 38, 90);
  arpeggiate(koto, chords, s.at(28), s.at(36), "0:1 1 2 3 4 5 4 3 2 3 4 5 6 5 4 3", 62, 70);

  drumLoop(taiko, 0, s.endTick(), {{45, "X..x..x.X...x.x.", 96}});
  drumLoop(timpani, 0, s.endTick(), {{38, "X.......................x.x.x.x.", 80}});
  drumLoop(kit, s.at(4), s.at(36),
           {{kSnare, "....X.......X..o", 80}, {kKick, "x.....x.x.......", 84}, {kClosedHat, "x.x.x.x.x.x.x.x.", 50}});
  drumLoop(kit, s.at(36), s.endTick(), {{kSnare, "x.x.x.x.x.x.x.x.xxxxxxxxXXXXXXXX", 70}});
  for (int bar : {4, 12, 20, 28}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 84}});
  return s;
}

}  // namespace music
