// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped music tracks and the turn effect, read as files from assets/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "midi_reader.h"

namespace {

using music_test::ReadEvent;
using music_test::ReadMidi;

// Reads the shipped files as raw bytes, without an audio library, and checks their musical
// structure event by event. The parameterised fixture parses one track afresh for each test, and
// the tests then walk its events in file order using the small status-byte predicates. Two plain
// tests stand apart: one compares all fifteen tracks with each other, the other measures the
// samples of the turn effect. Ticks are the common unit of time, turned into seconds only for the
// length check.
const std::filesystem::path kAssets = ZOLGA_ASSETS_DIR;

std::string trackFile(int n) { return (n < 10 ? "Bgm0" : "Bgm") + std::to_string(n) + ".Dat"; }

// A note-on with velocity 0 is a release by MIDI convention, so it is excluded here and accepted
// by isNoteOff; no event satisfies both. The status is tested first, so data[1] is read only for
// note events.
bool isNoteOn(const ReadEvent& e) { return (e.status & 0xF0) == 0x90 && e.data[1] > 0; }
bool isNoteOff(const ReadEvent& e) {
  return (e.status & 0xF0) == 0x80 || ((e.status & 0xF0) == 0x90 && e.data[1] == 0);
}
bool isMeta(const ReadEvent& e, std::uint8_t type) { return e.status == 0xFF && e.metaType == type; }

class ShippedTrack : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { midi = music_test::parseMidi(music_test::readBytes(kAssets / trackFile(GetParam()))); }
  ReadMidi midi;
};

TEST_P(ShippedTrack, IsAFormatOneFileWithTempoAndMeterAtTheStart) {
  EXPECT_EQ(midi.format, 1);
  ASSERT_GE(midi.tracks.size(), 4u) << "a conductor track and at least melody, bass and rhythm";
  bool tempo = false;
  bool meter = false;
  for (const ReadEvent& e : midi.tracks[0].events) {
    // Meta type 0x51 sets the tempo and 0x58 the time signature. Only the first track counts, and
    // only tick 0, since a later event would leave the opening on the default values.
    tempo = tempo || (isMeta(e, 0x51) && e.tick == 0);
    meter = meter || (isMeta(e, 0x58) && e.tick == 0);
  }
  EXPECT_TRUE(tempo);
  EXPECT_TRUE(meter);
}

TEST_P(ShippedTrack, LastsBetweenFortySecondsAndTwoMinutes) {
  const double seconds = music_test::secondsAt(midi, music_test::endTick(midi));
  EXPECT_GE(seconds, 40.0);
  EXPECT_LE(seconds, 120.0);
}

// The game restarts a finished track at once, so sound must run up to the very end
// (no silent tail), start within the first beat, and end on a bar line.
TEST_P(ShippedTrack, LoopsWithoutAGap) {
  const std::int64_t end = music_test::endTick(midi);
  // These starting values make a file without notes fail: firstOn stays at the end and lastOff
  // stays at 0.
  std::int64_t firstOn = end;
  std::int64_t lastOff = 0;
  int barTicks = 0;
  for (const auto& track : midi.tracks) {
    EXPECT_EQ(track.events.back().tick, end) << "every track ends together";
    for (const ReadEvent& e : track.events) {
      if (isNoteOn(e)) firstOn = std::min(firstOn, e.tick);
      if (isNoteOff(e)) lastOff = std::max(lastOff, e.tick);
      // The time signature stores its denominator as a power of two. For 6/8 at 480 ticks per
      // quarter the data is 6 and 3, giving 480 * 4 * 6 / 8 = 1440 ticks a bar.
      if (isMeta(e, 0x58) && e.tick == 0) barTicks = midi.ticksPerQuarter * 4 * e.data[0] / (1 << e.data[1]);
    }
  }
  ASSERT_GT(barTicks, 0);
  EXPECT_EQ(end % barTicks, 0) << "the end falls on a bar line";
  EXPECT_EQ(lastOff, end) << "the last notes end exactly at the end";
  EXPECT_LT(firstOn, midi.ticksPerQuarter) << "the music starts within the first beat";
}

// A note left sounding at the end would hang across the restart.
TEST_P(ShippedTrack, EveryNoteIsReleased) {
  for (const auto& track : midi.tracks) {
    std::map<int, int> sounding;  // channel * 128 + key -> count
    for (const ReadEvent& e : track.events) {
      // Channel 9 with key 36 becomes 9 * 128 + 36 = 1188, and id % 128 gives the key back for the
      // message. Events without data fall to key 0, which does no harm because the id is used only
      // for notes.
      const int id = (e.status & 0x0F) * 128 + (e.data.empty() ? 0 : e.data[0]);
      if (isNoteOn(e)) ++sounding[id];
      if (isNoteOff(e)) {
        // Counting rather than flagging lets a key be struck twice before its release, provided
        // two releases follow. The check comes before the decrement, so a stray release cannot be
        // offset by a later note-on.
        ASSERT_GT(sounding[id], 0) << "note-off without a note-on at tick " << e.tick;
        --sounding[id];
      }
    }
    for (const auto& [id, count] : sounding) EXPECT_EQ(count, 0) << "key " << id % 128 << " never released";
  }
}

// Each melodic channel chooses its instrument before it plays, and the palette has
// at least one of koto, shamisen, shakuhachi or taiko.
TEST_P(ShippedTrack, ChoosesItsInstrumentsBeforePlaying) {
  std::set<int> programs;
  for (const auto& track : midi.tracks) {
    // The map is per track, so a program change in one track does not cover notes on the same
    // channel in another.
    std::map<int, bool> chosen;
    for (const ReadEvent& e : track.events) {
      const int channel = e.status & 0x0F;
      if ((e.status & 0xF0) == 0xC0) {
        chosen[channel] = true;
        // Program bytes count from 0 while the set below uses the General MIDI numbers from 1, so
        // a byte of 106 is stored as 107.
        programs.insert(e.data[0] + 1);
      }
      // Channel 9, counted from 0, is the General MIDI percussion channel and needs no program
      // change.
      if (isNoteOn(e) && channel != 9) {
        ASSERT_TRUE(chosen[channel]) << "channel " << channel + 1 << " plays unset";
      }
    }
  }
  const std::set<int> japanese = {78, 107, 108, 117};
  EXPECT_TRUE(std::any_of(programs.begin(), programs.end(), [&](int p) { return japanese.count(p) > 0; }));
}

std::string trackTestName(const ::testing::TestParamInfo<int>& param) { return "Bgm" + std::to_string(param.param); }
// Range leaves out its upper bound, so this runs tracks 1 to 15.
INSTANTIATE_TEST_SUITE_P(AllFifteen, ShippedTrack, ::testing::Range(1, 16), trackTestName);

TEST(ShippedTracks, AreFifteenDifferentPiecesUsingThePercussionChannel) {
  std::vector<std::vector<std::uint8_t>> files;
  int withPercussion = 0;
  for (int n = 1; n <= 15; ++n) {
    const auto bytes = music_test::readBytes(kAssets / trackFile(n));
    // Each file is compared with those read before it, so every pair is checked once.
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_NE(files[i], bytes) << trackFile(n) << " repeats a track";
    files.push_back(bytes);
    const ReadMidi midi = music_test::parseMidi(bytes);
    bool drums = false;
    for (const auto& track : midi.tracks)
      for (const ReadEvent& e : track.events) drums = drums || (isNoteOn(e) && (e.status & 0x0F) == 9);
    withPercussion += drums ? 1 : 0;
  }
  EXPECT_GE(withPercussion, 10) << "the battle tracks above all need the drums of channel 10";
}

TEST(TurnEffect, IsAShortUnclippedSixteenBitWaveThatFadesOut) {
  const auto wav = music_test::parseWav(music_test::readBytes(kAssets / "Sn01.Dat"));
  EXPECT_EQ(wav.formatTag, 1);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_EQ(wav.sampleRate, 44100);
  ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
  // Samples of the channels are interleaved, so a frame is one sample per channel. The bounds are
  // 4410 and 22050 frames, or 0.1 to 0.5 seconds whether mono or stereo.
  const std::size_t frames = wav.samples.size() / static_cast<std::size_t>(wav.channels);
  EXPECT_GT(frames, 44100u / 10) << "long enough to be heard";
  EXPECT_LE(frames, 44100u / 2);

  int peak = 0;
  // Widened to int, -32768 becomes 32768, which 16 bits cannot hold.
  for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 32767 / 8) << "audible";
  EXPECT_LT(peak, 32767 * 9 / 10) << "well below full scale";
  // The last 10 ms are nearly silent and the first sample is silent: no click either way.
  const std::size_t tail = static_cast<std::size_t>(wav.channels) * 441;
  int tailPeak = 0;
  for (std::size_t i = wav.samples.size() - tail; i < wav.samples.size(); ++i)
    tailPeak = std::max(tailPeak, std::abs(static_cast<int>(wav.samples[i])));
  // The limit follows the effect's own loudness: with a peak of 10000 the tail must stay below
  // 500.
  EXPECT_LT(tailPeak, peak / 20);
  EXPECT_EQ(wav.samples.front(), 0);
  EXPECT_EQ(wav.samples.back(), 0);
}

}  // namespace
