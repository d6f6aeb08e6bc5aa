// The SDL/FluidSynth audio device on SDL's dummy driver: real files, real synthesis.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "SoundFiles.h"
#include "audio/Music.h"
#include "desktop/SdlAudio.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

using desktop::SdlAudio;
namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// A folder of sound files as the game folder holds them.
class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zolga-audio-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi(0, 60));
    test::WriteBytes(dir + "/Bgm02.Dat", test::TinyMidi(40, 67));
    test::WriteBytes(dir + "/Sn01.Dat", test::TinyWav());
    audio.waitUntilReady();
    ASSERT_TRUE(audio.outputOpen()) << "even the dummy driver failed";
    ASSERT_TRUE(audio.music().activity().synthReady) << "no General MIDI soundfont";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string dir;
  SdlAudio audio;
};

TEST_F(AudioDevice, AMidiFileUnderADatNamePlaysAndLoopsWithoutTheStatusQuery) {
  desktop::SynthMusic& m = audio.music();
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().tick > 0; }));
  // The quarter-second track goes round by itself; nobody asks for a restart.
  ASSERT_TRUE(WaitFor([&] { return m.activity().loops >= 3; }));
  EXPECT_EQ(m.activity().starts, 1u);
  EXPECT_TRUE(m.activity().playing);
  EXPECT_FALSE(m.isStopped());
}

TEST_F(AudioDevice, TrackChangesFollowTheNoRestartRule) {
  test::TestGame t;
  t.g.io.music = &audio.music();
  t.g.appDir = dir + "/";
  const desktop::SynthMusic& m = audio.music();

  PlayMusic(t.g, "01");
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 1 && m.activity().tick > 0; }));
  PlayMusic(t.g, "01");  // the current track: it plays on undisturbed
  for (int i = 0; i < 50; ++i) KeepMusicPlaying(t.g);
  ASSERT_TRUE(WaitFor([&] { return m.activity().loops >= 2; }));
  EXPECT_EQ(m.activity().starts, 1u);

  PlayMusic(t.g, "02");
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 2; }));
  EXPECT_EQ(m.activity().loops, 0u) << "the new track starts from its beginning";
  EXPECT_TRUE(m.activity().playing);
  PlayMusic(t.g, "01");  // and back: a fresh start of the first track
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 3; }));
}

TEST_F(AudioDevice, StopAndPlayFromStartAnswerTheStatusQuery) {
  desktop::SynthMusic& m = audio.music();
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing; }));
  m.stop();
  EXPECT_TRUE(m.isStopped());
  ASSERT_TRUE(WaitFor([&] { return !m.activity().playing; }));
  // What KeepMusicPlaying does with a stopped track.
  m.playFromStart();
  EXPECT_FALSE(m.isStopped());
  ASSERT_TRUE(WaitFor([&] { return m.activity().starts == 2 && m.activity().playing; }));
  m.stop();
  m.close();
  EXPECT_FALSE(m.isStopped()) << "nothing open: nothing to restart";
  ASSERT_TRUE(WaitFor([&] { return !m.activity().playing; }));
}

struct BadTrack {
  const char* name;
  std::vector<std::uint8_t> bytes;  // empty with write = false: the file is missing
  bool write;
};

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
      {"bad events", badEvents, true},
  };
  test::TestGame t;
  t.g.io.music = &audio.music();
  t.g.appDir = dir + "/";
  const desktop::SynthMusic& m = audio.music();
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
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the audio thread takes it up
    const unsigned started = m.activity().starts;
    EXPECT_LE(started, before + 1);
    for (int i = 0; i < 100; ++i) {
      KeepMusicPlaying(t.g);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(m.activity().starts, started) << "a broken track is not restarted at every tick";
    EXPECT_EQ(m.activity().tick, 0) << "nothing plays";
    EXPECT_FALSE(audio.music().isStopped());
  }
  // A good track afterwards plays as ever.
  PlayMusic(t.g, "02");
  EXPECT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().tick > 0; }));
}

TEST_F(AudioDevice, TheEffectPlaysOverTheMusicAndAMissingOneIsSilent) {
  desktop::SynthMusic& m = audio.music();
  m.openSequencer(dir + "/Bgm01.Dat");
  m.playFromStart();
  audio.effect().playAsync(dir + "/Sn01.Dat");
  EXPECT_EQ(audio.effect().played(), 1u);
  audio.effect().playAsync(dir + "/Sn01.Dat");
  EXPECT_EQ(audio.effect().played(), 2u) << "two effects may overlap";
  audio.effect().playAsync(dir + "/missing.Dat");
  test::WriteBytes(dir + "/broken.Dat", std::vector<std::uint8_t>(64, 0x11));
  audio.effect().playAsync(dir + "/broken.Dat");
  EXPECT_EQ(audio.effect().played(), 2u);
  ASSERT_TRUE(WaitFor([&] { return m.activity().playing && m.activity().tick > 0; }));
}

TEST(AudioWithoutSoundFont, RunsSilentAndTakesEveryCommand) {
  char tmpl[] = "/tmp/zolga-audio-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi());
  {
    SdlAudio audio("");
    audio.waitUntilReady();
    desktop::SynthMusic& m = audio.music();
    m.stop();
    m.close();
    m.openSequencer(dir + "/Bgm01.Dat");
    m.playFromStart();
    EXPECT_FALSE(m.isStopped());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(m.activity().synthReady);
    EXPECT_FALSE(m.activity().playing);
  }
  fs::remove_all(dir);
}

TEST(AudioShutdown, ClosingRightAfterTheStartWaitsForNothingAndCrashesNothing) {
  for (int i = 0; i < 3; ++i) {
    SdlAudio audio;
    audio.music().stop();
    audio.music().close();
  }
}

}  // namespace
}  // namespace zolga
