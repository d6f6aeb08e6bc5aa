// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped tracks and the effect load in SDL2_mixer, and the game's music device
// opens the tracks that are there and nothing for one that is missing.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "sound/SynthMusic.h"

namespace {

// Opens SDL2_mixer once for the whole suite on the dummy audio driver, then loads the tracks and
// the effect by path and checks what the library makes of them. The suite setup has to succeed
// first, because the loads and the query of the output format rely on an open device. Nothing is
// played: the tests judge the load result, the reported music type and the length of the decoded
// chunk.
const std::filesystem::path kAssets = ZOLGA_ASSETS_DIR;

class MixerFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    runtimeDir = std::filesystem::temp_directory_path() / ("zolga-music-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(runtimeDir);
    ::setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The last argument 0 keeps a SDL_SOUNDFONTS already set in the environment, while the two
    // variables above are overwritten. All of them must be set before SDL_Init, which picks the
    // driver.
    if (std::filesystem::exists("/usr/share/sounds/sf2/TimGM6mb.sf2"))
      ::setenv("SDL_SOUNDFONTS", "/usr/share/sounds/sf2/TimGM6mb.sf2", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MID);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    std::filesystem::remove_all(runtimeDir);
  }
  static inline std::filesystem::path runtimeDir;
};

TEST_F(MixerFixture, LoadsEveryTrackAsMidi) {
  for (int n = 1; n <= 15; ++n) {
    const std::string name = (n < 10 ? "Bgm0" : "Bgm") + std::to_string(n) + ".Dat";
    Mix_Music* music = Mix_LoadMUS((kAssets / name).c_str());
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MID) << name;
    Mix_FreeMusic(music);
  }
}

TEST_F(MixerFixture, LoadsTheTurnEffect) {
  Mix_Chunk* chunk = Mix_LoadWAV((kAssets / "Sn01.Dat").c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec returns how often the device was opened, so 1 matches the single open in the
  // setup. For 16-bit stereo at 44100 Hz, one second is 44100 * 2 * 16 / 8 = 176400 bytes.
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  // The chunk is converted to the device format; its length still tells the duration.
  const double seconds = static_cast<double>(chunk->alen) / (frequency * channels * SDL_AUDIO_BITSIZE(format) / 8);
  EXPECT_GT(seconds, 0.1);
  EXPECT_LE(seconds, 0.5);
  Mix_FreeChunk(chunk);
}

// Without a soundfont the device has no rendering thread: what it answers is the
// event thread's own. A missing track opens nothing, so the music stays silent and
// KeepMusicPlaying, seeing no stopped track, never asks for it again.
TEST(GameMusic, RefusesAMissingTrack) {
  const struct {
    const char* name;
    bool opens;
  } tracks[] = {{"Bgm01.Dat", true}, {"Bgm99.Dat", false}};
  for (const auto& t : tracks) {
    SCOPED_TRACE(t.name);
    zolga::desktop::SynthMusic music;
    music.openSequencer((kAssets / t.name).string());
    EXPECT_EQ(music.isStopped(), t.opens) << "a stopped track is one to restart";
    music.playFromStart();
    EXPECT_EQ(music.activity().wishes, t.opens ? 1u : 0u) << "the renderer is asked to play it";
    EXPECT_FALSE(music.isStopped());
  }
}

}  // namespace
