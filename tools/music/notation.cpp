// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace music {

namespace {

// Turns short texts into notes on a Part. The text is first cut into words, and parseToken strips
// the suffixes and the length from each; play then reads what is left as pitches, progression as a
// chord, and arpeggiate as selectors resolved against the chord at that moment. A progression has
// to be built before arpeggiate or sustainChords can use it. Notes enter through Part::add, and a
// tie later stretches them by their index in the part. Drum lines skip the tokens and are read one
// character at a time.
struct Token {
  std::string body;
  std::int64_t length = -1;  // -1: keep the last length
  bool accent = false;
  bool staccato = false;
  bool fullLength = false;
};

// A bar line is a word of its own even without blanks around it: "c4|d4" gives three words.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
      if (!current.empty()) out.push_back(current);
      current.clear();
      if (c == '|') out.emplace_back("|");
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

Token parseToken(const std::string& word) {
  Token t;
  std::string rest = word;
  // Suffixes may come in any order and combine. They are removed first, since in a word without a
  // length they would otherwise stay in the body.
  while (!rest.empty() && (rest.back() == '>' || rest.back() == '\'' || rest.back() == '_')) {
    if (rest.back() == '>') t.accent = true;
    if (rest.back() == '\'') t.staccato = true;
    if (rest.back() == '_') t.fullLength = true;
    rest.pop_back();
  }
  const auto colon = rest.find(':');
  if (colon != std::string::npos) {
    // Written in sixteenths, kept in ticks: ":4" becomes 480. A written length of 0 fails the
    // callers' test for a positive length and so keeps the last one.
    t.length = std::stoll(rest.substr(colon + 1)) * kSixteenth;
    rest = rest.substr(0, colon);
  }
  t.body = rest;
  return t;
}

int pitchClassOf(char letter) {
  static const std::map<char, int> kClasses = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
  // Folding case lets chord roots be capitals while phrases use small letters.
  auto found = kClasses.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
  if (found == kClasses.end()) throw std::invalid_argument(std::string("not a note letter: ") + letter);
  return found->second;
}

// "c#5", "eb4", "b3": letter, optional accidental, octave (c4 is key 60).
int parsePitch(const std::string& text) {
  if (text.size() < 2) throw std::invalid_argument("bad pitch: " + text);
  int pc = pitchClassOf(text[0]);
  std::size_t i = 1;
  if (text[i] == '#') {
    ++pc;
    ++i;
  } else if (text[i] == 'b' && i + 1 < text.size()) {
    --pc;
    ++i;
  }
  // "eb4" gives 4 - 1 = 3, then 5 * 12 + 3 = 63. The class is not wrapped, so "cb4" is -1 and
  // lands on 59, just below c4.
  const int octave = std::stoi(text.substr(i));
  return (octave + 1) * 12 + pc;
}

// Returns at least one entry. A stray plus leaves an empty one, which both parsePitch and
// patternKey reject.
std::vector<std::string> splitPlus(const std::string& body) {
  std::vector<std::string> out;
  std::string current;
  for (char c : body) {
    if (c == '+') {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  out.push_back(current);
  return out;
}

// Matched against the whole word, so "f" is a loudness while "f4" is a note.
const std::map<std::string, int> kDynamics = {{"pp", 40}, {"p", 55}, {"mp", 68}, {"mf", 82}, {"f", 98}, {"ff", 114}};

constexpr int kAccent = 16;

// A written 480 ticks sounds for 441 at the default gate of 0.92. Full length wins over staccato,
// and the minimum of one tick keeps Part::add from dropping a very short note.
std::int64_t soundingLength(const Part& part, const Token& t, std::int64_t written) {
  if (t.fullLength) return written;
  const double share = t.staccato ? 0.45 : part.gate;
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(written) * share));
}

struct Quality {
  const char* name;
  std::vector<int> intervals;
};
// Longest names first, so "m7" is not read as "m".
const std::vector<Quality> kQualities = {
    {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}, {"m7", {0, 3, 7, 10}},
    {"7", {0, 4, 7, 10}},    {"6", {0, 4, 7, 9}},  {"5", {0, 7}},      {"q", {0, 5, 10}},   {"m", {0, 3, 7}},
    {"", {0, 4, 7}},
};

// Leaves i just past the root, where the quality begins. Wrapping keeps the result in 0..11: "Cb"
// is -1 and becomes 11.
int parseRootClass(const std::string& text, std::size_t& i) {
  int pc = pitchClassOf(text.at(0));
  i = 1;
  if (i < text.size() && text[i] == '#') {
    ++pc;
    ++i;
  } else if (i < text.size() && text[i] == 'b') {
    --pc;
    ++i;
  }
  return (pc + 12) % 12;
}

// The pitch class must be in 0..11, or the loop finds no match. Class 0 from key 50 gives 60.
int lowestAtOrAbove(int pitchClass, int low) {
  int key = low;
  while (((key % 12) + 12) % 12 != pitchClass) ++key;
  return key;
}

const Chord& chordAt(const Progression& chords, std::int64_t tick) {
  // The start is inclusive and the end exclusive, so a tick on a boundary belongs to the later
  // chord.
  for (const Chord& c : chords)
    if (tick >= c.start && tick < c.start + c.length) return c;
  throw std::out_of_range("no chord at tick " + std::to_string(tick));
}

// One pattern selector such as "2", "Rv", "O^", "b".
int patternKey(const std::string& selector, const Chord& chord, int low) {
  std::string s = selector;
  // Octave marks add up: "Rvv" lies two octaves below "R".
  int shift = 0;
  while (!s.empty() && (s.back() == 'v' || s.back() == '^')) {
    shift += s.back() == 'v' ? -12 : 12;
    s.pop_back();
  }
  const int root = lowestAtOrAbove(chord.root, low);
  int key = 0;
  if (s == "R") {
    key = root;
  } else if (s == "F") {
    // Seven semitones whatever the quality, so over a dim chord this is not the chord's own fifth;
    // "2" is.
    key = root + 7;
  } else if (s == "O") {
    key = root + 12;
  } else if (s == "b") {
    // Searched from low on its own, so it can lie above the root: for C/E with low 48 the root is
    // 48 and the bass 52. "bv" brings it down to 40.
    key = lowestAtOrAbove(chord.bass, low);
  } else if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) {
    const int index = std::stoi(s);
    const int n = static_cast<int>(chord.intervals.size());
    // Over a triad 0, 4, 7, selector 4 takes tone 1 one octave up: root + 4 + 12.
    key = root + chord.intervals[static_cast<std::size_t>(index % n)] + 12 * (index / n);
  } else {
    throw std::invalid_argument("bad pattern selector: " + selector);
  }
  return key + shift;
}

}  // namespace

std::int64_t play(Part& part, std::int64_t start, std::string_view phrase, int velocity, int transpose) {
  std::int64_t now = start;
  std::int64_t length = 4 * kSixteenth;
  // Indices rather than pointers, since adding notes can move the vector's storage.
  std::vector<std::size_t> lastChord;
  for (const std::string& word : words(phrase)) {
    if (word == "|") {
      // Measured from the start of the piece, not of the phrase, so a phrase that begins inside a
      // bar needs a short first bar. A barTicks of 0 turns the check off.
      if (part.barTicks > 0 && now % part.barTicks != 0)
        throw std::logic_error("bar line off the bar in " + part.setup.name + " at tick " + std::to_string(now));
      continue;
    }
    if (auto dyn = kDynamics.find(word); dyn != kDynamics.end()) {
      velocity = dyn->second;
      continue;
    }
    const Token t = parseToken(word);
    if (t.length > 0) length = t.length;
    if (t.body == "r") {
      lastChord.clear();
    } else if (t.body == "~") {
      if (lastChord.empty()) throw std::logic_error("tie without a note in " + part.setup.name);
      // The gate applies to the last tied piece only: c4:4 then ~:4 from tick 0 gives 480 + 441 =
      // 921. The list is kept, so ties can follow one another.
      for (std::size_t i : lastChord) part.notes[i].length = now + soundingLength(part, t, length) - part.notes[i].start;
    } else {
      lastChord.clear();
      for (const std::string& pitch : splitPlus(t.body)) {
        part.add(now, soundingLength(part, t, length), parsePitch(pitch) + transpose,
                 velocity + (t.accent ? kAccent : 0));
        // The last note is the one just added, because soundingLength is never below 1 and add
        // skips only empty notes.
        lastChord.push_back(part.notes.size() - 1);
      }
    }
    now += length;
  }
  return now;
}

Progression progression(std::int64_t start, std::string_view text, int transpose) {
  Progression chords;
  std::int64_t now = start;
  // Chords last sixteen sixteenths until a length is written. Bar lines are skipped here without a
  // check.
  std::int64_t length = 16 * kSixteenth;
  for (const std::string& word : words(text)) {
    if (word == "|") continue;
    const Token t = parseToken(word);
    if (t.length > 0) length = t.length;
    Chord c;
    c.start = now;
    c.length = length;
    std::string body = t.body;
    std::string bassText;
    if (const auto slash = body.find('/'); slash != std::string::npos) {
      bassText = body.substr(slash + 1);
      body = body.substr(0, slash);
    }
    std::size_t i = 0;
    // Adding 120 keeps the sum positive for downward transpositions: D moved by -5 gives 117 % 12
    // = 9, an A.
    c.root = (parseRootClass(body, i) + transpose + 120) % 12;
    const std::string quality = body.substr(i);
    bool known = false;
    for (const Quality& q : kQualities) {
      if (quality == q.name) {
        c.intervals = q.intervals;
        known = true;
        break;
      }
    }
    if (!known) throw std::invalid_argument("unknown chord: " + word);
    std::size_t j = 0;
    c.bass = bassText.empty() ? c.root : (parseRootClass(bassText, j) + transpose + 120) % 12;
    chords.push_back(c);
    now += length;
  }
  return chords;
}

// Chords are laid end to end, so the last one closes the progression. An empty one gives 0,
// whatever start it was built with.
std::int64_t progressionEnd(const Progression& chords) {
  return chords.empty() ? 0 : chords.back().start + chords.back().length;
}

void arpeggiate(Part& part, const Progression& chords, std::int64_t from, std::int64_t to, std::string_view pattern,
                int low, int velocity) {
  const std::vector<std::string> tokens = words(pattern);
  if (tokens.empty()) return;
  std::int64_t now = from;
  // Declared outside the loops, so a repeat of the pattern begins with the length its last token
  // left.
  std::int64_t length = 4 * kSixteenth;
  std::vector<std::size_t> lastNotes;
  while (now < to) {
    for (const std::string& word : tokens) {
      if (now >= to) break;
      if (word == "|") continue;
      const Token t = parseToken(word);
      if (t.length > 0) length = t.length;
      if (t.body == "~") {
        // A tie holds the old pitches even if the chord has changed meanwhile. After a rest the
        // list is empty and, unlike in play, the tie only passes time.
        for (std::size_t i : lastNotes)
          part.notes[i].length = std::min(to, now + soundingLength(part, t, length)) - part.notes[i].start;
      } else if (t.body != "r") {
        lastNotes.clear();
        // The chord is looked up once, at the token's start, so a long note keeps its pitches
        // across a change.
        const Chord& chord = chordAt(chords, now);
        const std::int64_t sounding = std::min(soundingLength(part, t, length), to - now);
        for (const std::string& selector : splitPlus(t.body)) {
          part.add(now, sounding, patternKey(selector, chord, low), velocity + (t.accent ? kAccent : 0));
          lastNotes.push_back(part.notes.size() - 1);
        }
      } else {
        lastNotes.clear();
      }
      now += length;
    }
  }
}

void sustainChords(Part& part, const Progression& chords, int centre, int velocity, bool rootBelow) {
  for (const Chord& c : chords) {
    for (int interval : c.intervals) {
      // Each tone goes into the octave from centre - 6 to centre + 5, which keeps neighbouring
      // chords close. Around 60, G major becomes 55, 59, 62.
      const int pc = (c.root + interval) % 12;
      part.add(c.start, c.length, lowestAtOrAbove(pc, centre - 6), velocity);
    }
    // The range centre - 18 to centre - 7 lies wholly below the chord tones.
    if (rootBelow) part.add(c.start, c.length, lowestAtOrAbove(c.bass, centre - 18), velocity);
  }
}

void drumLoop(Part& part, std::int64_t from, std::int64_t to, const std::vector<DrumLine>& lines) {
  for (const DrumLine& line : lines) {
    std::string steps;  // bar lines and blanks are only there for the eye
    for (char c : line.steps)
      if (c != '|' && c != ' ') steps += c;
    // An empty line would make the modulo below divide by zero.
    if (steps.empty()) continue;
    std::size_t step = 0;
    // Each line wraps at its own length, counted from `from`: twelve steps against sixteen line up
    // again after 48.
    for (std::int64_t now = from; now < to; now += kSixteenth, ++step) {
      const char c = steps[step % steps.size()];
      int v = 0;
      if (c == 'X') v = line.velocity + 20;
      if (c == 'x') v = line.velocity;
      // With a line velocity of 30 or less, soft hits fall to 0 or below and are left out.
      if (c == 'o') v = line.velocity - 30;
      if (v > 0) part.add(now, std::min(kSixteenth, to - now), line.key, v);
    }
  }
}

}  // namespace music
