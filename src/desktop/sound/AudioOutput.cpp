// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include "sound/MusicRenderer.h"

namespace zolga::desktop {

namespace {
constexpr int kChannels = 2;
// 93 ms a period: every period wakes the audio thread and the sound server a few times,
// which at 23 ms cost more than all the music. A new track still starts within a period.
constexpr int kChunkFrames = 2048;
// SDL numbers the devices it opens from 2 up; the mixer's is the one playing.
constexpr unsigned kFirstDevice = 2;
constexpr unsigned kLastDevice = 16;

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

bool AudioOutput::open(const std::string& driver) {
  if (open_) return true;
  SilenceAlsa();
  // SDL's events are not pumped here: it must not swallow SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (driver.empty())
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts, so the music hook always writes 16-bit stereo.
  if (Mix_OpenAudioDevice(kMusicRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 fmt = 0;
  Mix_QuerySpec(&rate, &fmt, &channels);
  format_ = OutputFormat{rate, channels};
  const char* current = SDL_GetCurrentAudioDriver();
  driver_ = current != nullptr ? current : "";
  device_ = 0;
  for (unsigned id = kFirstDevice; id <= kLastDevice && device_ == 0; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
  open_ = true;
  return true;
}

bool AudioOutput::lost() const {
  // A device SDL found disconnected reports itself stopped, though nobody stopped it.
  return open_ && device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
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
