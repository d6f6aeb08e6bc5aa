// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace music {

namespace {

// Note-offs sort before note-ons at one tick, so a repeated key is released
// before it sounds again; set-up events (order < 0) come before both.
constexpr int kOrderSetup = -10;
constexpr int kOrderNoteOff = 0;
constexpr int kOrderNoteOn = 1;

// Status bytes have the top bit set, so a data value above 127 would be read as the start of
// another event.
std::uint8_t dataByte(int value) {
  if (value < 0 || value > 127) throw std::invalid_argument("MIDI data byte out of range");
  return static_cast<std::uint8_t>(value);
}

// The kind fills the high four bits and the channel the low four: 0x90 with channel 9 gives 0x99.
std::uint8_t channelStatus(int kind, int channel) {
  if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
  return static_cast<std::uint8_t>(kind | channel);
}

// Most significant byte first: 480 in two bytes becomes 01 E0. Bits above the requested width are
// dropped, so encodeMidi checks its ranges before calling.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// Exactly four characters of the id are copied, without the terminator. The length field counts
// the body alone, not the id or itself.
void appendChunk(std::vector<std::uint8_t>& out, const char* id, const std::vector<std::uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

std::vector<std::uint8_t> encodeTrack(const MidiTrack& track) {
  std::vector<std::size_t> index(track.events.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  // Stability matters: the controllers that toMidi adds at tick 0 share one order value, and the
  // reset has to stay ahead of the settings that follow it.
  std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
    const MidiEvent& x = track.events[a];
    const MidiEvent& y = track.events[b];
    if (x.tick != y.tick) return x.tick < y.tick;
    return x.order < y.order;
  });

  std::vector<std::uint8_t> body;
  std::int64_t now = 0;
  std::uint8_t runningStatus = 0;
  for (std::size_t i : index) {
    const MidiEvent& event = track.events[i];
    // Together with the sort this keeps each delta from going negative, which would turn into a
    // huge unsigned value.
    if (event.tick < 0 || event.tick > track.endTick) throw std::invalid_argument("MIDI event outside its track");
    appendVarLen(body, static_cast<std::uint32_t>(event.tick - now));
    now = event.tick;
    const std::uint8_t status = event.bytes.at(0);
    if (status >= 0xF0) {
      runningStatus = 0;  // meta and sysex events cancel running status
      body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    } else if (status == runningStatus) {
      // A repeated status byte is left out: after 90 3C 50, releasing the same key adds only its
      // delta time and 3C 00.
      body.insert(body.end(), event.bytes.begin() + 1, event.bytes.end());
    } else {
      runningStatus = status;
      body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
  }
  // The end event carries the remaining time, so silence after the last note still counts towards
  // the track's length.
  appendVarLen(body, static_cast<std::uint32_t>(track.endTick - now));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  return body;
}

}  // namespace

// Seven bits go in each byte, high group first, with the top bit set on all but the last. 480 is 3
// * 128 + 96, so it becomes 83 60. Zero still yields one byte, because the loop body runs before
// its test.
void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // The limit is 28 bits, just what the four groups can hold.
  if (value > 0x0FFFFFFF) throw std::invalid_argument("variable-length quantity too large");
  std::uint8_t groups[4];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(groups[i] | (i > 0 ? 0x80 : 0x00)));
}

// The leading FF makes encodeTrack write the event whole and forget the running status.
void MidiTrack::meta(std::int64_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data, int order) {
  MidiEvent event{tick, order, {0xFF, type}};
  appendVarLen(event.bytes, static_cast<std::uint32_t>(data.size()));
  event.bytes.insert(event.bytes.end(), data.begin(), data.end());
  events.push_back(std::move(event));
}

// One below the set-up order, so the name leads the other events at tick 0.
void MidiTrack::name(const std::string& text) {
  meta(0, 0x03, std::vector<std::uint8_t>(text.begin(), text.end()), kOrderSetup - 1);
}

void MidiTrack::tempo(std::int64_t tick, double quarterNotesPerMinute) {
  // The file stores microseconds per quarter note in three bytes: 120 per minute gives 500000, or
  // 07 A1 20. Tempos below about 3.6 do not fit and throw.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / quarterNotesPerMinute));
  if (micros == 0 || micros > 0xFFFFFF) throw std::invalid_argument("tempo out of range");
  meta(tick, 0x51, {static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>((micros >> 8) & 0xFF),
                    static_cast<std::uint8_t>(micros & 0xFF)},
       kOrderSetup);
}

void MidiTrack::timeSignature(std::int64_t tick, int numerator, int denominator) {
  // The denominator is stored as a power of two: 8 becomes 3. For 6 the loop also stops at 3, but
  // 8 differs from 6, so it throws.
  int power = 0;
  while ((1 << power) < denominator) ++power;
  if ((1 << power) != denominator || numerator < 1 || numerator > 255) throw std::invalid_argument("bad time signature");
  // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter note.
  meta(tick, 0x58, {static_cast<std::uint8_t>(numerator), static_cast<std::uint8_t>(power), 24, 8}, kOrderSetup);
}

// The program counts from 0 here. The set-up order puts the change ahead of notes at the same
// tick.
void MidiTrack::programChange(std::int64_t tick, int channel, int program0) {
  events.push_back({tick, kOrderSetup, {channelStatus(0xC0, channel), dataByte(program0)}});
}

void MidiTrack::controlChange(std::int64_t tick, int channel, int controller, int value) {
  events.push_back({tick, kOrderSetup, {channelStatus(0xB0, channel), dataByte(controller), dataByte(value)}});
}

void MidiTrack::noteOn(std::int64_t tick, int channel, int key, int velocity) {
  // Velocity 0 would mean a release, which is how noteOff writes it.
  if (velocity < 1) throw std::invalid_argument("note-on needs a velocity of at least 1");
  events.push_back({tick, kOrderNoteOn, {channelStatus(0x90, channel), dataByte(key), dataByte(velocity)}});
}

void MidiTrack::noteOff(std::int64_t tick, int channel, int key) {
  // A note-on with velocity 0 keeps running status across a whole phrase.
  events.push_back({tick, kOrderNoteOff, {channelStatus(0x90, channel), dataByte(key), 0}});
}

std::vector<std::uint8_t> encodeMidi(const MidiFile& file) {
  if (file.tracks.empty() || file.tracks.size() > 0xFFFF) throw std::invalid_argument("bad track count");
  // The top bit of this field selects another time format, so a tick count has 15 bits.
  if (file.ticksPerQuarter < 1 || file.ticksPerQuarter > 0x7FFF) throw std::invalid_argument("bad division");
  std::vector<std::uint8_t> header;
  appendBigEndian(header, 1, 2);  // format 1: simultaneous tracks
  appendBigEndian(header, static_cast<std::uint32_t>(file.tracks.size()), 2);
  appendBigEndian(header, static_cast<std::uint32_t>(file.ticksPerQuarter), 2);
  std::vector<std::uint8_t> out;
  appendChunk(out, "MThd", header);
  for (const MidiTrack& track : file.tracks) appendChunk(out, "MTrk", encodeTrack(track));
  return out;
}

}  // namespace music
