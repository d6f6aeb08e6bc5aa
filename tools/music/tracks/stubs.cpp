/*
 * Gives fourteen scores the same plain content: a single part repeating middle C for 24 bars of
 * 4/4 at 120 beats a minute, which is 96 beats or 48 seconds. Each function builds a Score named
 * after itself, adds a part, writes the notes through the returned reference and hands the Score
 * back by value, so the functions do not depend on one another. composeForce3Theme,
 * composePorkovBattle, composeVerdakBattle and composeVictory also have full definitions with the
 * same signatures in their own source files. A program can hold one definition of each, so it
 * links either these or those.
 */
#include "notation.h"
#include "tracks.h"
namespace music {
// Lengths count sixteenths, so 16 fills one 4/4 bar. The notes that follow give no length and keep
// the last one, and 24 of them make 384 sixteenths, the 24 bars passed to Score. Change the bar
// count and the number of notes together.
Score composeBernekTheme() { Score s("composeBernekTheme", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce0Theme() { Score s("composeForce0Theme", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce1Theme() { Score s("composeForce1Theme", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce2Theme() { Score s("composeForce2Theme", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce3Theme() { Score s("composeForce3Theme", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composePorkovBattle() { Score s("composePorkovBattle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce3Battle() { Score s("composeForce3Battle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce1Battle() { Score s("composeForce1Battle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce2Battle() { Score s("composeForce2Battle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeVerdakBattle() { Score s("composeVerdakBattle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeBernekBattle() { Score s("composeBernekBattle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeForce0Battle() { Score s("composeForce0Battle", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeVictory() { Score s("composeVictory", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
Score composeDefeat() { Score s("composeDefeat", 120, 4, 4, 24); Part& p = s.part({"x", 0, 1}); play(p, 0, "c4:16 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4_"); return s; }
}
