// SPDX-License-Identifier: GPL-3.0-or-later
// Bgm03, the turn of ザンバル's force, the mightiest warrior: bold and martial.
// E minor with the in-scale's F over E, 104 bpm, 4/4. Shamisen tune over a shamisen
// ostinato, French horns take it up, strings sing the middle, taiko drive throughout.
// Form: drums and drone (4) | A shamisen (8) | A horns (8) | B strings (8) | coda (4).
#include "gm.h"
#include "notation.h"
#include "tracks.h"

namespace music {

using namespace gm;

namespace {
// Eight bars of sixteen steps each. The lead, koto and horns all play this one string, so a
// changed length shifts each of them against the chords.
constexpr const char* kTheme =
    "e5:4> b4:2 c5:2 b4:4 a4:4 | f4:2 a4:2 c5:2 e5:2 c5:4 a4:4 | e5:6 f5:2 e5:4 b4:4 | a4:6 d5:2 a4:8 |"
    "c5:4 e5:4 g5:4 e5:4 | f5:4 e5:2 c5:2 a4:8 | b4:4 e5:4 d5:4 a4:4 | e4:4> e5:4> r:8 |";
}  // namespace

Score composeForce0Theme() {
  Score s("Zambal", 104, 4, 4, 32);
  Part& lead = s.part({"Shamisen", 0, kShamisen, 127, 70, 40});
  Part& riff = s.part({"Shamisen riff", 1, kShamisen, 72, 40, 30});
  Part& horn = s.part({"Horns", 2, kFrenchHorn, 96, 58, 50});
  Part& strings = s.part({"Strings", 3, kStrings, 74, 76, 60});
  Part& bass = s.part({"Contrabass", 4, kContrabass, 100, 64, 30});
  Part& taiko = s.part({"Taiko", 5, kTaiko, 100, 64, 40});
  Part& flute = s.part({"Shakuhachi", 6, kShakuhachi, 80, 88, 60});
  Part& koto = s.part({"Koto", 7, kKoto, 84, 56, 40});
  // Number 9 is the General MIDI percussion channel counted from zero; the pitched parts stay on 0
  // to 7.
  Part& kit = s.part({"Percussion", 9, 1, 84, 64, 40});

  // A length carries on until the next one is given, so Em:16 must be restated after Em:8 D:8. The
  // rows add up to 4 + 8 + 8 + 8 + 4 = 32 bars, matching the score.
  const Progression chords = progression(0,
      "Em:16 Em F/E Em |"
      "Em:16 F/E Em D C F Em:8 D:8 Em:16 |"
      "Em:16 F/E Em D C F Em:8 D:8 Em:16 |"
      "Am:16 C D Em Am F D B7 |"
      "Em:16 F/E Em Bsus4:8 B:8");

  lead.gate = 0.85;
  play(lead, s.at(4), kTheme, 112);
  play(koto, s.at(4), kTheme, 76);
  play(horn, s.at(12), kTheme, 84, -12);
  // Four bars of rest leave the horns alone with the tune; the answer enters at bar 16.
  play(lead, s.at(12), "r:16 | r:16 | r:16 | r:16 | c5:2 e5:2 g5:2 e5:2 c5:4 r:4 | f5:2 a5:2 f5:2 c5:2 a4:4 r:4 | b4:2 e5:2 d5:2 a4:2 b4:4 d5:4 | e5:4> e4:4> r:8 |", 74);
  play(strings, s.at(20),
       "a4:8 c5:8 | e5:8 g5:4 e5:4 | f#5:8 d5:8 | e5:16 |"
       "a5:8 g5:4 e5:4 | f5:8 a5:4 f5:4 | d5:8 f#5:8 | d#5:16 |",
       90);
  play(flute, s.at(20), "e4:16 | g4:16 | a4:16 | b4:16 | c5:16 | c5:16 | a4:16 | b4:16 |", 62);
  // The last bar moves f#4 to d#4 just as Bsus4 gives way to B.
  play(horn, s.at(28), "e4:16 | f4:16 | e4:16 | f#4:8 d#4:8_ |", 70);

  riff.gate = 0.6;
  arpeggiate(riff, chords, 0, s.endTick(), "R:2 R F R O R F R", 52, 70);
  // These pads spell out their own chords and stop before bar 20, where the same part takes the
  // melody. Keep them in step with the main progression.
  sustainChords(strings, progression(s.at(4), "Em:16 F/E Em D C F Em:8 D:8 Em:16"), 60, 40);
  sustainChords(strings, progression(s.at(12), "Em:16 F/E Em D C F Em:8 D:8 Em:16"), 60, 46);
  bass.gate = 0.8;
  arpeggiate(bass, chords, 0, s.endTick(), "b:4 b:2 b:2 F:4 b:4", 28, 86);

  drumLoop(taiko, 0, s.at(4), {{45, "X.......x...x...X.......x.x.x...", 96}});
  drumLoop(taiko, s.at(4), s.at(28), {{45, "X.......x...x...X...x...x.x.x...", 96}, {52, "....x.......x.......x.......x.x.", 70}});
  // Sixty-four steps fill the four coda bars exactly once, so the closing roll lands in bar 31.
  drumLoop(taiko, s.at(28), s.endTick(), {{45, "X.......x...x...X...x...x.x.x...X.......x...x...X.x.x.x.xxxxXXXX", 96}});
  drumLoop(kit, s.at(4), s.at(28), {{kLowKick, "x.......x.......", 70}, {kSideStick, "....x.......x...", 62}});
  // The window is one step wide, so the looped pattern strikes once.
  for (int bar : {4, 12, 20}) drumLoop(kit, s.at(bar), s.at(bar, 1), {{kCrash, "x", 74}});
  return s;
}

}  // namespace music
