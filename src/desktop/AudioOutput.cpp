#include "desktop/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstring>

namespace zolga::desktop {

namespace {
// The soundfont's instruments are sampled at 22 kHz and below: a higher rate would
// double the synthesis time and add nothing to hear.
constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 512;  // 23 ms

// Nothing is logged: ALSA, which SDL loads on its own, prints its failures on a machine
// without a sound card unless given an error handler of its own.
extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&SilentAlsaError);
  // The library stays loaded for SDL, which opens the same handle.
}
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
  SilenceAlsa();
  // SDL's events are not pumped here: it must not swallow SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return tryOpen(nullptr) || tryOpen("dummy");
}

void AudioOutput::close() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last user of SDL also frees what it keeps besides (its hints).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  open_ = false;
}

}  // namespace zolga::desktop
