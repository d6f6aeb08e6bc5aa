// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL/FluidSynth audio device on SDL's dummy driver: real files, real synthesis.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "SoundFiles.h"
#include "WaitFor.h"
#include "audio/Music.h"
#include "sound/SdlAudio.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

using desktop::SdlAudio;
using test::WaitFor;
namespace fs = std::filesystem;


// A folder of sound files as the game folder holds them.
class AudioDevice : public ::testing::Test {
 protected:
  // Lays out the files first, then joins the game to the device and waits for it. A failed check
  // here ends the test before its body runs, so the tests may take an open output and a loaded
  // soundfont for granted.
  void SetUp() override {
    // mkdtemp writes the folder's name over the X's, so this must be an array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/zolga-audio-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi(0, 60));
    test::WriteBytes(dir + "/Bgm02.Dat", test::TinyMidi(40, 67));
    test::WriteBytes(dir + "/Sn01.Dat", test::TinyWav());
    t.g.io.music = &audio.music();
    // Ends in a slash because the file names are put straight after it.
    t.g.appDir = dir + "/";
    audio.waitUntilReady();
    ASSERT_TRUE(audio.outputOpen()) << "even the dummy driver failed";
    ASSERT_TRUE(audio.music().activity().synthReady) << "no General MIDI soundfont";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string dir;
  // The order of these members matters: m is bound to this device, so the device has to be built
  // first. The game comes last and is therefore destroyed first, while the music it points to
  // still exists.
  SdlAudio audio;
  desktop::SynthMusic& m = audio.music();
  test::TestGame t;  // a game whose music is this device's
};

TEST_F(AudioDevice, AMidiFileUnderADatNamePlaysAndLoopsWithoutTheStatusQuery) {
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  // The device works on its own threads, so results are waited for and not read right after the
  // call.
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().played > 0; }));
  // The quarter-second track goes round by itself; nobody asks for a restart.
  ASSERT_TRUE(WaitFor([&] { return m.activity().loops >= 3; }));
  // Going round the loop is not a start: three loops later the count is still 1.
  EXPECT_EQ(m.activity().starts, 1u);
  EXPECT_TRUE(m.activity().playing);
  EXPECT_FALSE(m.isStopped());
}

TEST_F(AudioDevice, TrackChangesFollowTheNoRestartRule) {

  PlayMusic(t.g, "01");
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 1 && m.activity().played > 0; }));
  PlayMusic(t.g, "01");  // the current track: it plays on undisturbed
  // The tick that restarts stopped music must leave a playing track alone, however often it comes.
  for (int i = 0; i < 50; ++i) KeepMusicPlaying(t.g);
  ASSERT_TRUE(WaitFor([&] { return m.activity().loops >= 2; }));
  EXPECT_EQ(m.activity().starts, 1u);

  PlayMusic(t.g, "02");
  // Starts are counted over the device's life, loops for the current track only.
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 2; }));
  EXPECT_EQ(m.activity().loops, 0u) << "the new track starts from its beginning";
  EXPECT_TRUE(m.activity().playing);
  PlayMusic(t.g, "01");  // and back: a fresh start of the first track
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 3; }));
}

TEST_F(AudioDevice, StopAndPlayFromStartAnswerTheStatusQuery) {
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing; }));
  m.stop();
  // The answer changes with the call itself, while playing changes only when the audio side has
  // caught up. That is why the next line waits and this one does not.
  EXPECT_TRUE(m.isStopped());
  ASSERT_TRUE(WaitFor([&] { return !m.activity().playing; }));
  // What KeepMusicPlaying does with a stopped track.
  m.playFromStart();
  EXPECT_FALSE(m.isStopped());
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 2 && m.activity().playing; }));
  m.stop();
  m.close();
  // A closed device must not report "stopped", or the game's tick would try to start it again.
  EXPECT_FALSE(m.isStopped()) << "nothing open: nothing to restart";
  ASSERT_TRUE(WaitFor([&] { return !m.activity().playing; }));
}

struct BadTrack {
  const char* name;
  std::vector<std::uint8_t> bytes;  // empty with write = false: the file is missing
  bool write;
  bool whole = false;  // a whole MIDI file, which only the synthesiser can find broken
};

// No track at all equals nothing, not even an empty list. The lengths have to match as well. The
// cast is needed because char may be signed: 0xFF would otherwise be -1 on one side and 255 on the
// other.
bool SameBytes(const desktop::MidiBytes& a, const std::vector<std::uint8_t>& b) {
  return a != nullptr && std::equal(b.begin(), b.end(), a->begin(), a->end(),
                                    [](std::uint8_t x, char y) { return x == static_cast<std::uint8_t>(y); });
}

TEST_F(AudioDevice, AMissingOrDamagedTrackIsSilentAndNeverRetried) {
  std::vector<std::uint8_t> truncated = test::TinyMidi();
  truncated.resize(20);
  std::vector<std::uint8_t> garbage(300, 0xA5);
  // Whole chunks whose track data makes no sense: the synthesiser itself must fail.
  std::vector<std::uint8_t> badEvents = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                         'M', 'T', 'r', 'k', 0, 0, 0, 8, 0x00, 0xF7, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00};
  const BadTrack cases[] = {
      {"missing", {}, false},
      {"garbage", garbage, true},
      {"truncated", truncated, true},
      {"empty", {}, true},
      {"bad events", badEvents, true, true},
  };
  PlayMusic(t.g, "01");
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing; }));
  int n = 3;
  for (const BadTrack& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string track = std::to_string(n++);
    if (c.write) test::WriteBytes(dir + "/Bgm" + track + ".Dat", c.bytes);
    const unsigned before = m.activity().starts;
    PlayMusic(t.g, track);
    EXPECT_FALSE(audio.music().isStopped());
    // The audio thread takes it up: the playback holds its bytes, or nothing for a file
    // that is no MIDI file at all.
    ASSERT_TRUE(WaitFor([&] {
      const desktop::MidiBytes now = m.activity().track;
      return c.whole ? SameBytes(now, c.bytes) && now->size() == c.bytes.size() : now == nullptr;
    }));
    if (c.whole) {
      // The synthesiser has found it broken and the renderer sleeps.
      ASSERT_TRUE(WaitFor([&] { return m.activity().settled && !m.activity().playing; }));
    }
    const unsigned started = m.activity().starts;
    EXPECT_LE(started, before + 1);
    const unsigned wishes = m.activity().wishes;
    for (int i = 0; i < 100; ++i) KeepMusicPlaying(t.g);
    EXPECT_EQ(m.activity().wishes, wishes) << "a broken track is not restarted at every tick";
    EXPECT_EQ(m.activity().starts, started);
    EXPECT_EQ(m.activity().played, 0u) << "nothing plays";
    EXPECT_FALSE(audio.music().isStopped());
  }
  // A good track afterwards plays as ever.
  PlayMusic(t.g, "02");
  EXPECT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().played > 0; }));
}

TEST_F(AudioDevice, TheEffectPlaysOverTheMusicAndAMissingOneIsSilent) {
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  audio.effect().playAsync(dir + "/Sn01.Dat");
  audio.settle();
  EXPECT_EQ(audio.effect().played(), 1u);
  audio.effect().playAsync(dir + "/Sn01.Dat");
  audio.settle();
  EXPECT_EQ(audio.effect().played(), 2u) << "two effects may overlap";
  audio.effect().playAsync(dir + "/missing.Dat");
  test::WriteBytes(dir + "/broken.Dat", std::vector<std::uint8_t>(64, 0x11));
  audio.effect().playAsync(dir + "/broken.Dat");
  audio.settle();
  EXPECT_EQ(audio.effect().played(), 2u);
  EXPECT_TRUE(audio.outputOpen());
  const std::uint64_t played = m.activity().played;
  EXPECT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().played > played; }));
}

TEST_F(AudioDevice, MutedNothingIsSynthesisedAndTheMusicRulesGoOn) {
  PlayMusic(t.g, "01");
  ASSERT_TRUE(WaitFor([&] { return m.activity().played > 0; }));

  audio.setMuted(true);
  audio.settle();
  EXPECT_FALSE(audio.outputOpen()) << "the stream is closed: no audio thread runs";
  const std::uint64_t rendered = m.activity().rendered;
  PlayMusic(t.g, "01");  // the same track: nothing happens, muted or not
  PlayMusic(t.g, "02");  // a change of situation while muted
  audio.effect().playAsync(dir + "/Sn01.Dat");
  audio.settle();
  // The renderer takes the new situation's track up, with nowhere to play it.
  ASSERT_TRUE(WaitFor([&] { return SameBytes(m.activity().track, test::TinyMidi(40, 67)); }));
  // The renderer has acted on the last wish and gone to sleep: unpaused, it would have
  // rendered the whole new track first.
  ASSERT_TRUE(WaitFor([&] { return m.activity().settled; }));
  const desktop::MusicActivity muted = m.activity();
  EXPECT_EQ(muted.rendered, rendered) << "nothing is synthesised";
  EXPECT_EQ(m.activity().played, muted.played);
  EXPECT_EQ(audio.effect().played(), 0u) << "the effect is silenced too";
  EXPECT_FALSE(m.isStopped()) << "the core's music goes on as if the sound had never stopped";

  audio.setMuted(false);
  audio.settle();
  EXPECT_TRUE(audio.outputOpen());
  ASSERT_TRUE(WaitFor([&] { return m.activity().played > 0; }));
  EXPECT_TRUE(SameBytes(m.activity().track, test::TinyMidi(40, 67))) << "the current situation's track";
  EXPECT_LT(m.activity().played, 22050u) << "from its start";
  audio.effect().playAsync(dir + "/Sn01.Dat");
  audio.settle();
  EXPECT_EQ(audio.effect().played(), 1u);
}

TEST_F(AudioDevice, UnmutedTheSameTrackStartsOverWithoutBeingRenderedAgain) {
  PlayMusic(t.g, "01");
  // One full round guarantees that the track has been rendered and has played for a while, which
  // the comparisons with before rely on.
  ASSERT_TRUE(WaitFor([&] { return m.activity().loops >= 1; }));
  const desktop::MusicActivity before = m.activity();
  audio.setMuted(true);
  audio.settle();
  audio.setMuted(false);
  audio.settle();
  EXPECT_EQ(m.activity().starts, before.starts + 1) << "from its start";
  // The finished rendering is used again, so the music returns without a second synthesis.
  EXPECT_EQ(m.activity().renderings, before.renderings);
  EXPECT_LT(m.activity().played, before.played);
  EXPECT_TRUE(WaitFor([&] { return m.activity().loops >= 1; })) << "and round its loop as before";
}

}  // namespace
}  // namespace zolga
