// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on a real PulseAudio server that the test starts and stops: the
// music reaches the sink, the game goes quiet while the server is gone, and the
// current track comes back when the server does, without a restart of the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "PulseServer.h"
#include "SoundFiles.h"
#include "WaitFor.h"
#include "audio/Music.h"
#include "sound/SdlAudio.h"
#include "support/TestGame.h"

// LeakSanitizer: SDL's PulseAudio driver leaves an operation allocated inside libpulse
// each time the sink's state changes. None of it is ours: the game never calls libpulse.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so.0\n"; }

namespace zolga {
namespace {

using desktop::SdlAudio;
using test::WaitFor;
namespace fs = std::filesystem;

// Well above the server's silence and well below the music's level.
constexpr double kSound = 0.005;
// Generous: on a busy machine the server and the synthesiser may be slow to answer.
constexpr std::chrono::seconds kLimit{30};


class RealOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::PulseServer::Installed())
      GTEST_SKIP() << "pulseaudio and parec are not installed (Debian packages pulseaudio, pulseaudio-utils)";
    char tmpl[] = "/tmp/zolga-audio-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // A short note on each of two instruments, looping, so the sink hears music all along.
    test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi(0, 60));
    test::WriteBytes(dir + "/Bgm02.Dat", test::TinyMidi(40, 67));
    game.g.appDir = dir + "/";
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  }
  void TearDown() override {
    audio.reset();
    if (!dir.empty()) fs::remove_all(dir);
  }
  void StartAudio() {
    audio = std::make_unique<SdlAudio>();
    audio->waitUntilReady();
    ASSERT_TRUE(audio->music().activity().synthReady) << "no General MIDI soundfont";
    game.g.io.music = &audio->music();
  }
  desktop::MusicActivity Activity() const { return audio->music().activity(); }
  // The server up, the device on it, the title track playing.
  void StartPlaying() {
    ASSERT_TRUE(server.start());
    StartAudio();
    ASSERT_TRUE(audio->outputOpen());
    PlayMusic(game.g, "01");
    ASSERT_TRUE(WaitFor([&] { return Activity().played > 0; }, kLimit));
  }

  test::PulseServer server;
  std::string dir;
  test::TestGame game;
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(RealOutput, TheMusicReachesTheServer) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  EXPECT_FALSE(audio->silentDriver());
  EXPECT_TRUE(server.hears(kSound));
}

TEST_F(RealOutput, WhileTheServerIsGoneNothingRunsAndTheCurrentTrackComesBackWithIt) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());

  server.stop();
  ASSERT_TRUE(WaitFor([&] { return !audio->outputOpen(); }, kLimit)) << "the lost output is closed";
  EXPECT_EQ(audio->losses(), 1u);
  // The situation changes while there is no sound: the rules go on as ever.
  PlayMusic(game.g, "02");
  EXPECT_FALSE(audio->music().isStopped());
  const std::vector<std::uint8_t> second = test::TinyMidi(40, 67);
  auto isSecond = [&second](const desktop::MusicActivity& a) {
    return a.track != nullptr && std::equal(second.begin(), second.end(), a.track->begin(), a.track->end(),
                                            [](std::uint8_t x, char y) { return x == static_cast<std::uint8_t>(y); });
  };
  // The renderer takes the new track up, though it has nowhere to play it.
  ASSERT_TRUE(WaitFor([&] { return isSecond(Activity()); }, kLimit));
  const desktop::MusicActivity gone = Activity();
  // The device has tried the server again, and the renderer sleeps with the new track.
  const unsigned tried = audio->tries();
  ASSERT_TRUE(WaitFor([&] { return audio->tries() > tried && Activity().settled; }, kLimit));
  EXPECT_EQ(Activity().played, gone.played) << "nothing is played into nothing";
  EXPECT_EQ(Activity().rendered, gone.rendered) << "nothing is synthesised";
  EXPECT_FALSE(audio->outputOpen()) << "tries without a server open nothing";

  ASSERT_TRUE(server.start());
  ASSERT_TRUE(WaitFor([&] { return audio->outputOpen() && Activity().played > 0; }, kLimit))
      << "the current track plays again once the server is back";
  EXPECT_TRUE(isSecond(Activity())) << "the track asked for while the server was gone";
  EXPECT_LT(Activity().played, 22050u * 3) << "from its start";
  EXPECT_TRUE(server.hears(kSound));
}

TEST_F(RealOutput, AGameStartedWithoutAServerPlaysOnceOneComes) {
  StartAudio();
  EXPECT_FALSE(audio->outputOpen());
  PlayMusic(game.g, "01");
  const unsigned tried = audio->tries();
  ASSERT_TRUE(WaitFor([&] { return audio->tries() > tried && Activity().settled && Activity().renderings == 1; }, kLimit));
  EXPECT_EQ(Activity().rendered, 0u) << "nothing is synthesised without an output";
  ASSERT_TRUE(server.start());
  ASSERT_TRUE(WaitFor([&] { return audio->outputOpen() && Activity().played > 0; }, kLimit));
  EXPECT_TRUE(server.hears(kSound));
}

TEST_F(RealOutput, MutedTheSinkHearsNothingAndUnmutedTheMusicIsBack) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  audio->setMuted(true);
  audio->settle();
  EXPECT_FALSE(audio->outputOpen());
  // At once: the music's stream held a second and a half, dropped with it. The
  // sink, idle, hands its monitor over a second or two at a time.
  const test::PulseServer::Recording quiet = server.record(4.0);
  ASSERT_GT(quiet.seconds, 1.0) << "the recording ran";
  EXPECT_LT(quiet.level, kSound / 10);
  audio->setMuted(false);
  audio->settle();
  EXPECT_TRUE(audio->outputOpen());
  EXPECT_TRUE(server.hears(kSound));
}

// A flute held through each 0.75 s pass, so the sink hears it all along: a refill that
// came late, or a join of the loop out of place, shows in the recording as a gap or as
// a step far larger than the note's own.
TEST_F(RealOutput, TheLoopReachesTheSinkWithoutAGapOrAClick) {
  test::WriteBytes(dir + "/Bgm01.Dat", test::NoteMidi(73, 72, 288, 288));
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  // Past the rendering's end (the first pass and five seconds beyond): the playback has
  // gone back round its join, and goes round it every pass from then on.
  ASSERT_TRUE(WaitFor([&] { return Activity().played > 22050u * 8; }, kLimit));
  const std::vector<std::int16_t> music = server.recordSamples(3.0);
  ASSERT_GT(music.size(), 2u * 22050 * 2) << "two seconds recorded";
  int peak = 0, step = 0;
  std::size_t quiet = 0, longestQuiet = 0;
  for (std::size_t i = 0; i < music.size(); i += 2) {
    const int v = music[i];
    peak = std::max(peak, std::abs(v));
    if (i >= 2) step = std::max(step, std::abs(v - music[i - 2]));
    quiet = std::abs(v) < 8 ? quiet + 1 : 0;
    longestQuiet = std::max(longestQuiet, quiet);
  }
  ASSERT_GT(peak, 1000) << "the note sounds";
  EXPECT_LT(longestQuiet, 441u) << "frames of silence in a row: a gap of 20 ms or more";
  EXPECT_LT(step, peak / 2) << "a click";
}

// A track with no note at all: a second of silence, looping.
const std::vector<std::uint8_t> kSilentMidi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                               'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                               0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // tempo 250000 us
                                               0x83, 0x00, 0xFF, 0x2F, 0x00};             // the end at tick 384

TEST_F(RealOutput, ANewTrackIsHeardAtOnceNotAfterWhatTheStreamHeld) {
  test::WriteBytes(dir + "/Bgm02.Dat", kSilentMidi);
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  ASSERT_TRUE(server.hears(kSound));
  PlayMusic(game.g, "02");
  const auto isSilent = [](const desktop::MusicActivity& a) {
    return a.track != nullptr && a.track->size() == kSilentMidi.size() && a.played > 0;
  };
  ASSERT_TRUE(WaitFor([&] { return isSilent(Activity()); }, kLimit)) << "the stream takes the new track";
  audio->settle();
  // The second and a half of the title track the stream held would sound on here; what
  // rings on in the sink fades within a few tenths of a second.
  const std::vector<std::int16_t> after = server.recordSamples(4.0);
  const std::size_t from = 2 * 22050 * 6 / 10;
  ASSERT_GT(after.size(), from + 2 * 22050) << "the recording ran";
  double sum = 0;
  for (std::size_t i = from; i < after.size(); ++i) sum += static_cast<double>(after[i]) * after[i];
  EXPECT_LT(std::sqrt(sum / static_cast<double>(after.size() - from)) / 32768.0, kSound / 10);
}

TEST_F(RealOutput, TheEffectHasAStreamOfItsOwnOnlyWhileItSounds) {
  test::WriteBytes(dir + "/Sn01.Dat", test::TinyWav());
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  EXPECT_FALSE(audio->effectsOpen()) << "no effect, no stream for it";
  const unsigned opens = audio->opens();
  audio->effect().playAsync(dir + "/Sn01.Dat");
  audio->settle();
  EXPECT_EQ(audio->effect().played(), 1u);
  ASSERT_TRUE(WaitFor([&] { return !audio->effectsOpen(); }, kLimit)) << "the effect's stream closes after it";
  EXPECT_TRUE(audio->outputOpen());
  EXPECT_EQ(audio->opens(), opens) << "the music's stream was never closed for it";
  EXPECT_TRUE(server.hears(kSound)) << "the music plays on";
}

}  // namespace
}  // namespace zolga
