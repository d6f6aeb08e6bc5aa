// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include "sound/MusicRenderer.h"

namespace zolga::desktop {

namespace {
constexpr int kChannels = 2;
// The mixer's period when it plays the music too: 93 ms. Every period wakes the audio
// thread and the sound server a few times, which at 23 ms cost more than all the music.
constexpr int kSharedFrames = 2048;
// The effect's own period, 46 ms: it is heard with the click that asked for it.
constexpr int kEffectFrames = 1024;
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

bool AudioOutput::open(MusicFill fill, void* user, const std::string& driver) {
  if (open_) return true;
  SilenceAlsa();
  // SDL's events are not pumped here: it must not swallow SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (driver.empty())
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const char* current = SDL_GetCurrentAudioDriver();
  const std::string chosen = current != nullptr ? current : "";
  if (chosen == "pulseaudio" && pulse_.open(kMusicRate, fill, user)) {
    format_ = OutputFormat{kMusicRate, kChannels};
  } else if (openMixer(kSharedFrames)) {
    Mix_HookMusic(fill, user);
    device_ = 0;
    for (unsigned id = kFirstDevice; id <= kLastDevice && device_ == 0; ++id)
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
  } else {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  driver_ = chosen;
  open_ = true;
  return true;
}

bool AudioOutput::openMixer(int periodFrames) {
  // No format changes allowed: SDL converts, so the music hook always writes 16-bit stereo.
  if (Mix_OpenAudioDevice(kMusicRate, AUDIO_S16SYS, kChannels, periodFrames, nullptr, 0) != 0) return false;
  int rate = 0, channels = 0;
  Uint16 fmt = 0;
  Mix_QuerySpec(&rate, &fmt, &channels);
  format_ = OutputFormat{rate, channels};
  mixer_ = true;
  return true;
}

void AudioOutput::closeMixer() {
  if (!mixer_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  mixer_ = false;
}

bool AudioOutput::openEffects() {
  if (!open_) return false;
  return mixer_ || openMixer(kEffectFrames);
}

void AudioOutput::closeEffects() {
  // The mixer that plays the music too goes only with the output.
  if (pulse_.isOpen()) closeMixer();
}

bool AudioOutput::lost() const {
  if (!open_) return false;
  if (pulse_.isOpen()) return pulse_.lost();
  // A device SDL found disconnected reports itself stopped, though nobody stopped it.
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void AudioOutput::close() {
  if (!open_) return;
  closeMixer();
  pulse_.close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last user of SDL also frees what it keeps besides (its hints).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  open_ = false;
}

}  // namespace zolga::desktop
