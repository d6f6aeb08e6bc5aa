// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device's start and end on SDL's dummy driver: muted from the start, without
// a soundfont, and closed before its start is done.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include <SDL.h>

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

// Runs the audio device against a small MIDI file in a temporary folder and reads its counters.
// The device works on its own threads, so the tests call waitUntilReady(), settle() or WaitFor()
// before they check what a command did. The device must be gone before the folder is removed,
// which the inner blocks and the shutdown loop see to.
TEST(AudioMutedFromTheStart, OpensNoOutputUntilUnmuted) {
  // mkdtemp() writes the folder's name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/zolga-audio-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi());
  {
    SdlAudio audio(desktop::DefaultSoundFont(), true);
    audio.waitUntilReady();
    test::TestGame t;
    t.g.io.music = &audio.music();
    t.g.appDir = dir + "/";
    PlayMusic(t.g, "01");
    // The track has been taken up and the renderer has come to rest, so the zero counts below are
    // final and not merely early.
    ASSERT_TRUE(WaitFor([&] { return audio.music().activity().settled && audio.music().activity().renderings == 1; }));
    audio.settle();
    EXPECT_FALSE(audio.outputOpen());
    // Counts openings, so an output that was opened and closed again would show here too.
    EXPECT_EQ(audio.opens(), 0u);
    EXPECT_EQ(audio.music().activity().rendered, 0u);
    audio.setMuted(false);
    audio.settle();
    EXPECT_TRUE(audio.outputOpen());
    EXPECT_TRUE(WaitFor([&] { return audio.music().activity().played > 0; }));
  }
  fs::remove_all(dir);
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
    // Stopping and closing come first on purpose: both must be accepted with no track open.
    m.stop();
    m.close();
    m.openSequencer(dir + "/Bgm01.Dat");
    m.playFromStart();
    // The game's view of the music stays the same without a synthesiser: a track asked for does
    // not count as stopped.
    EXPECT_FALSE(m.isStopped());
    audio.settle();
    EXPECT_FALSE(m.activity().synthReady);
    EXPECT_FALSE(m.activity().playing);
    EXPECT_EQ(m.activity().renderings, 0u) << "no synthesiser, no rendering thread";
  }
  fs::remove_all(dir);
}

// The device goes at once, however far its start has come: its threads end and the
// output is closed behind it.
TEST(AudioShutdown, ClosingRightAfterTheStartEndsEveryThreadAndClosesTheOutput) {
  using namespace std::chrono_literals;
  const struct {
    const char* name;
    bool waitForReady;
    bool playing;
  } cycles[] = {
      {"at once", false, false},
      {"once ready", true, false},
      {"with a track asked for", false, true},
  };
  char tmpl[] = "/tmp/zolga-audio-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  test::WriteBytes(dir + "/Bgm01.Dat", test::TinyMidi());
  for (const auto& c : cycles) {
    SCOPED_TRACE(c.name);
    // Held by pointer so that its destruction can be handed to another thread below.
    auto audio = std::make_unique<SdlAudio>();
    if (c.waitForReady) audio->waitUntilReady();
    if (c.playing) {
      audio->music().openSequencer(dir + "/Bgm01.Dat");
      audio->music().playFromStart();
    }
    audio->music().stop();
    audio->music().close();
    // Shared with the thread, which may outlive this test if the wait runs out; the promise must
    // not die with the loop's scope.
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    // Destroying the device here joins its threads, which could hang. On a detached thread a hang
    // becomes a failed wait of 20 seconds instead of a stuck test run. The lambda is mutable
    // because reset() changes its captured pointer.
    std::thread([a = std::move(audio), ended]() mutable {
      a.reset();
      ended->set_value();
    }).detach();
    ASSERT_EQ(done.wait_for(20s), std::future_status::ready) << "the device's threads did not end";
    // SDL reports 0 once its audio subsystem has been shut down. Checked in each cycle, so that
    // the next one starts from a closed output.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the output stayed open";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zolga
