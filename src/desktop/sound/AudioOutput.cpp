// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include "sound/MusicRenderer.h"

namespace zolga::desktop {

namespace {
constexpr int kChannels = 2;
// The effect's period, 46 ms: it is heard with the click that asked for it.
constexpr int kEffectFrames = 1024;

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
  fill_ = fill;
  user_ = user;
  if (!openMusic()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  driver_ = current != nullptr ? current : "";
  open_ = true;
  return true;
}

bool AudioOutput::openMusic() {
  SDL_AudioSpec want{};
  want.freq = kMusicRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kMusicBufferFrames;
  want.callback = fill_;
  want.userdata = user_;
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts, so the music always comes as 16-bit stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  format_ = OutputFormat{have.freq, have.channels};
  return true;
}

void AudioOutput::startMusic() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

bool AudioOutput::restartMusic() {
  if (!open_ || shared_) return open_;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  return openMusic();
}

namespace {
bool OpenMixer() { return Mix_OpenAudioDevice(kMusicRate, AUDIO_S16SYS, kChannels, kEffectFrames, nullptr, 0) == 0; }
}  // namespace

bool AudioOutput::openEffects() {
  if (!open_ || effects_) return effects_;
  effects_ = OpenMixer();
  if (!effects_ && device_ != 0) {
    // A driver with room for one stream (SDL's dummy, a sound card without a software
    // mixer): the music goes on the effect's mixer while the effect sounds.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    effects_ = OpenMixer();
    shared_ = effects_;
    if (shared_)
      Mix_HookMusic(fill_, user_);
    else if (openMusic())
      startMusic();
  }
  return effects_;
}

void AudioOutput::closeEffects() {
  if (!effects_) return;
  if (shared_) Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  effects_ = false;
  if (shared_ && open_ && openMusic()) startMusic();
  shared_ = false;
}

bool AudioOutput::lost() const {
  // A device SDL found disconnected reports itself stopped, though nobody stopped it.
  if (!open_ || shared_) return false;
  return device_ == 0 || SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void AudioOutput::close() {
  if (!open_) return;
  open_ = false;
  closeEffects();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last user of SDL also frees what it keeps besides (its hints).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace zolga::desktop
