#include "desktop/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace zolga::desktop {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
}  // namespace

AudioOutput::~AudioOutput() { close(); }

bool AudioOutput::tryOpen(const char* driver) {
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts, so the music hook always writes 16-bit stereo.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 fmt = 0;
  Mix_QuerySpec(&rate, &fmt, &channels);
  format_ = OutputFormat{rate, channels};
  const char* current = SDL_GetCurrentAudioDriver();
  silent_ = current != nullptr && std::strcmp(current, "dummy") == 0;
  open_ = true;
  return true;
}

bool AudioOutput::open() {
  if (open_) return true;
  return tryOpen(nullptr) || tryOpen("dummy");
}

void AudioOutput::close() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace zolga::desktop
