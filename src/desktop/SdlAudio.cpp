#include "desktop/SdlAudio.h"

#include <malloc.h>

#include <SDL.h>
#include <SDL_mixer.h>

namespace zolga::desktop {

SdlAudio::SdlAudio(std::string soundFont) : soundFont_(std::move(soundFont)) {
  starter_ = std::thread([this] { start(); });
}

void SdlAudio::start() {
  if (output_.open()) {
    effect_.setReady();
    Mix_HookMusic(&SynthMusic::Render, &music_);
    music_.loadSoundFont(soundFont_, output_.format().sampleRate);
  }
  // Reading the soundfont leaves freed memory behind in this thread's heap: hand it back.
  malloc_trim(0);
  // SDL keeps per-thread data (its error text) for threads it did not make: free it.
  SDL_TLSCleanup();
}

void SdlAudio::waitUntilReady() {
  if (starter_.joinable()) starter_.join();
}

SdlAudio::~SdlAudio() {
  waitUntilReady();
  if (output_.isOpen()) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
  }
  effect_.release();
  output_.close();
  music_.release();
}

}  // namespace zolga::desktop
