// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm11, a battle led by ヴェルダク, statesman and general: brilliant, poised, a plan
// unfolding. B minor, 6/8 at 150 quarters (100 dotted quarters). His figure climbs
// the chord and turns back (B D F# B A, G F# E F#), first on strings, then on koto;
// horns give a measured middle, all together at the last; taiko gallop underneath.
// Form: gallop (4) | A strings (8) | A koto (8) | B horns (8) | B strings (8) | A tutti (8) | turn (4).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
constexpr const char* kPlan =
    "b4:2 d5:2 f#5:2 b5:4 a5:2 | g5:2 f#5:2 e5:2 f#5:6 | g5:2 f#5:2 e5:2 d5:4 e5:2 | c#5:6 f#4:6 |"
    "b4:2 d5:2 f#5:2 b5:4 c#6:2 | d6:2 c#6:2 b5:2 g5:6 | f#5:4 e5:2 c#5:2 a#4:2 c#5:2 | b4:12 |";
constexpr const char* kCouncil =
    "f#4:6 a4:6 | e4:4 a4:2 c#5:6 | d5:6 b4:6 | c#5:12 | b4:6 d5:6 | a4:4 f#4:2 d4:6 | e4:6 f#4:6 | b3:12 |";
}  // namespace

Score composeVerdakBattle() {
  Score s("Verdak", 150, 6, 8, 48);
  Part& strings = s.part({"Strings", 0, kStrings, 98, 70, 50});
  Part& koto = s.part({"Koto", 1, kKoto, 127, 50, 50});
  Part& horn = s.part({"Horns", 2, kFrenchHorn, 100, 60, 50});
  Part& flute = s.part({"Shakuhachi", 3, kShakuhachi, 86, 84, 60});
  Part& ostinato = s.part({"Staccato strings", 4, kStrings, 62, 40, 40});
  Part& bass = s.part({"Contrabass", 5, kContrabass, 100, 64, 30});
  Part& harp = s.part({"Harp", 6, kHarp, 76, 90, 50});
  Part& taiko = s.part({"Taiko", 7, kTaiko, 96, 64, 40});
  Part& timpani = s.part({"Timpani", 8, kTimpani, 86, 64, 40});
  Part& kit = s.part({"Drums", 9, 1, 80, 64, 40});

  const char* verse = "Bm:12 Bm G F# Bm Em F# Bm ";
  const char* middle = "D:12 A Bm F# G D Em:6 F#:6 Bm:12 ";
  const Progression chords = progression(0,
      std::string("Bm:12 Bm G F# ") + verse + verse + middle + middle + verse + "G:12 Em F# F#");

  play(strings, s.at(4), kPlan, 92);
  play(koto, s.at(12), kPlan, 110);
  play(flute, s.at(12), "f#4:12 | e4:12 | d4:12 | c#4:12 | d4:12 | e4:12 | f#4:12 | f#4:12 |", 66);
  play(horn, s.at(20), kCouncil, 92);
  play(strings, s.at(28), kCouncil, 92, 12);
  play(horn, s.at(28), "d4:12 | c#4:12 | b3:12 | a#3:12 | b3:12 | a3:12 | b3:6 a#3:6 | b3:12 |", 80);
  play(strings, s.at(36), kPlan, 100);
  play(koto, s.at(36), kPlan, 88, 12);
  play(horn, s.at(36), "b3:12 | b3:12 | b3:12 | a#3:12 | b3:12 | b3:12 | a#3:12 | b3:12 |", 80);
  play(horn, s.at(44), "b3:6 d4:6 | e4:6 g4:6 | f#4:12 | f#4:6 a#4:6_ |", 84);

  ostinato.gate = 0.5;
  arpeggiate(ostinato, chords, 0, s.endTick(), "0:2 2 3 2 4 2", 47, 72);
  harp.gate = 0.9;
  arpeggiate(harp, chords, s.at(20), s.at(36), "0:1 1 2 3 4 5 6 5 4 3 2 1", 59, 64);
  bass.gate = 0.7;
  arpeggiate(bass, chords, 0, s.endTick(), "R:4 R:2 F:4 R:2", 35, 90);

  drumLoop(taiko, 0, s.endTick(), {{45, "X.xx.xx.xx.x", 88}});
  drumLoop(timpani, 0, s.endTick(), {{35, "x...........x.....x.x.x.", 80}});
  drumLoop(kit, s.at(4), s.at(44), {{kKick, "x.....x.....", 76}, {kSnare, "......x....o", 70}});
  drumLoop(kit, s.at(44), s.endTick(), {{kSnare, "x.xx.xx.xx.x x.xx.xx.xx.x x.xx.xx.xx.x xxxxxxXXXXXX", 66}});
  for (int bar : {4, 20, 36}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 80}});
  return s;
}

}  // namespace music
