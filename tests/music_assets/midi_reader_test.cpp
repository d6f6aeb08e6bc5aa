// SPDX-License-Identifier: GPL-3.0-or-later
// The reader used by the asset tests must itself read files right, or it proves nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "midi_reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes smf(const std::vector<Bytes>& trackBodies, std::uint16_t division = 96) {
  Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(trackBodies.size()),
               static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division & 0xFF)};
  for (const Bytes& body : trackBodies) {
    const auto n = static_cast<std::uint32_t>(body.size());
    out.insert(out.end(), {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                           static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

// Conductor: 120 bpm, after two quarters 60 bpm; end after four quarters.
const Bytes kConductor = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x81, 0x40, 0xFF, 0x51, 0x03,
                          0x0F, 0x42, 0x40, 0x81, 0x40, 0xFF, 0x2F, 0x00};
// Notes with running status: on, on (running), off as velocity 0 (running), 0x80 off.
const Bytes kNotes = {0x00, 0x90, 60, 100, 0x00, 64, 90, 0x60, 60, 0, 0x00, 0x80, 64, 64, 0x00, 0xFF, 0x2F, 0x00};

TEST(MidiReader, FollowsRunningStatusAndTheTempoMap) {
  const auto midi = music_test::parseMidi(smf({kConductor, kNotes}));
  ASSERT_EQ(midi.tracks.size(), 2u);
  const auto& notes = midi.tracks[1].events;
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[1].status, 0x90);
  EXPECT_EQ(notes[1].data, (std::vector<std::uint8_t>{64, 90}));
  EXPECT_EQ(notes[2].tick, 96);
  EXPECT_EQ(notes[2].data[1], 0);
  EXPECT_EQ(music_test::endTick(midi), 384);
  // Two quarters at 0.5 s, two at 1 s.
  EXPECT_DOUBLE_EQ(music_test::secondsAt(midi, 384), 3.0);
  EXPECT_DOUBLE_EQ(music_test::secondsAt(midi, 96), 0.5);
}

TEST(MidiReader, RejectsBrokenFiles) {
  Bytes shortChunk = smf({kConductor});
  shortChunk[21] += 1;  // chunk length one more than the data
  Bytes noEnd = kNotes;
  noEnd.resize(noEnd.size() - 4);
  Bytes orphanData = {0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00};
  Bytes afterEnd = {0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 60, 100};
  for (const Bytes& bad : {shortChunk, smf({noEnd}), smf({orphanData}), smf({afterEnd})})
    EXPECT_THROW(music_test::parseMidi(bad), std::runtime_error);
}

}  // namespace
