// SPDX-License-Identifier: GPL-3.0-or-later
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace music {

namespace {

// Gathers notes into parts on a bar grid and turns the finished piece into MIDI tracks.
// Score::part hands out a Part with its own channel and bar length, and Part::add then takes notes
// in any order. Collisions, the cut at the end and the level are all settled in toMidi, which
// leaves the stored notes as they were; setLevel may therefore be called before or after the notes
// are added.
constexpr std::size_t kMaxParts = 16;

int clampVelocity(int v) { return std::clamp(v, 1, 127); }

// The floor of 1 keeps a quiet note from becoming velocity 0, which means a release. At the top,
// 100 at level 1.5 is 150 and is held at 127.
int scaled(int value, double level) { return clampVelocity(static_cast<int>(std::lround(value * level))); }

// A fixed hash, so that players' small unevenness is the same on every run.
int velocityJitter(std::int64_t start, int key, int channel) {
  // Unsigned arithmetic wraps by definition, so the hash gives the same value on every machine.
  std::uint32_t h = static_cast<std::uint32_t>(start) * 2654435761u;
  h ^= static_cast<std::uint32_t>(key * 40503 + channel * 977);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The remainder is 0 to 8, so the shift gives -4 to 4.
  return static_cast<int>(h % 9u) - 4;
}

std::vector<Note> playableNotes(const Part& part, std::int64_t end) {
  std::vector<Note> notes;
  for (Note n : part.notes) {
    if (n.start >= end) continue;
    n.length = std::min(n.length, end - n.start);
    notes.push_back(n);
  }
  // In time order, comparing a note with the last one on its key is enough, as earlier overlaps
  // are already trimmed.
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
  std::map<int, std::size_t> lastByKey;
  std::vector<bool> keep(notes.size(), true);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    auto found = lastByKey.find(notes[i].key);
    if (found != lastByKey.end()) {
      Note& previous = notes[found->second];
      if (previous.start == notes[i].start) {
        // The same key twice at once: keep the longer, louder one.
        previous.length = std::max(previous.length, notes[i].length);
        previous.velocity = std::max(previous.velocity, notes[i].velocity);
        // The map still points at the surviving note, so a third copy merges into it too.
        keep[i] = false;
        continue;
      }
      // A note from 0 lasting 480 is cut to 360 if its key returns at 360. Otherwise its release
      // would silence the second note.
      if (previous.start + previous.length > notes[i].start) previous.length = notes[i].start - previous.start;
    }
    lastByKey[notes[i].key] = i;
  }
  std::vector<Note> result;
  for (std::size_t i = 0; i < notes.size(); ++i)
    if (keep[i] && notes[i].length > 0) result.push_back(notes[i]);
  return result;
}

}  // namespace

void Part::add(std::int64_t start, std::int64_t length, int key, int velocity) {
  // Tested before the length, so a wrong key throws even for an empty note.
  if (key < 0 || key > 127) throw std::out_of_range("note outside the MIDI range in " + setup.name);
  if (length <= 0) return;
  notes.push_back({start, length, key, clampVelocity(velocity + velocityJitter(start, key, setup.channel))});
}

Score::Score(std::string title, double quarterNotesPerMinute, int beatsPerBar, int beatUnit, int bars)
    : title_(std::move(title)), tempo_(quarterNotesPerMinute), beatsPerBar_(beatsPerBar), beatUnit_(beatUnit),
      bars_(bars) {
  parts_.reserve(kMaxParts);
}

Part& Score::part(const PartSetup& setup) {
  // Growing past the reserved capacity would move the parts and break references already handed
  // out.
  if (parts_.size() == kMaxParts) throw std::length_error("too many parts");
  for (const Part& p : parts_)
    if (p.setup.channel == setup.channel) throw std::invalid_argument("channel used twice: " + setup.name);
  Part p;
  p.setup = setup;
  p.barTicks = barTicks();
  parts_.push_back(std::move(p));
  return parts_.back();
}

std::int64_t Score::barTicks() const {
  // Multiplying before dividing keeps the division exact for common metres: 3/4 and 6/8 both give
  // 1440 ticks.
  return static_cast<std::int64_t>(beatsPerBar_) * kTicksPerQuarter * 4 / beatUnit_;
}

std::int64_t Score::at(int bar, int sixteenths) const { return bar * barTicks() + sixteenths * kSixteenth; }

double Score::seconds() const {
  return static_cast<double>(endTick()) / kTicksPerQuarter * 60.0 / tempo_;
}

MidiFile toMidi(const Score& score) {
  MidiFile file;
  file.ticksPerQuarter = kTicksPerQuarter;
  const std::int64_t end = score.endTick();

  MidiTrack conductor;
  conductor.name(score.title());
  conductor.timeSignature(0, score.beatsPerBar(), score.beatUnit());
  conductor.tempo(0, score.tempo());
  conductor.endTick = end;
  file.tracks.push_back(std::move(conductor));

  for (const Part& part : score.parts()) {
    MidiTrack track;
    const PartSetup& s = part.setup;
    const int ch = s.channel;
    track.name(s.name);
    track.controlChange(0, ch, 121, 0);  // reset controllers, so a restart begins clean
    if (ch != 9) track.programChange(0, ch, s.program - 1);
    track.controlChange(0, ch, 7, scaled(s.volume, score.level()));
    track.controlChange(0, ch, 10, s.pan);
    track.controlChange(0, ch, 91, s.reverb);
    track.controlChange(0, ch, 93, s.chorus);
    // Each release is added right after its note; encodeTrack sorts them by tick later.
    for (const Note& n : playableNotes(part, end)) {
      track.noteOn(n.start, ch, n.key, scaled(n.velocity, score.level()));
      track.noteOff(n.start + n.length, ch, n.key);
    }
    // All tracks end at the same tick, even where a part falls silent early.
    track.endTick = end;
    file.tracks.push_back(std::move(track));
  }
  return file;
}

}  // namespace music
