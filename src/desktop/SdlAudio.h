#pragma once
// The game's audio device: the mixer output, the MIDI sequencer on it and the effect.
// Opening the output and loading the soundfont take a while, so they run on a thread
// of their own while the window comes up; commands sent before then take effect as
// soon as the device is ready.
#include <string>
#include <thread>

#include "desktop/AudioOutput.h"
#include "desktop/MixerEffect.h"
#include "desktop/SynthMusic.h"

namespace zolga::desktop {

class SdlAudio {
 public:
  explicit SdlAudio(std::string soundFont = DefaultSoundFont());
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  SynthMusic& music() { return music_; }
  MixerEffect& effect() { return effect_; }

  // Waits until the start-up thread is done (tests and measurements).
  void waitUntilReady();
  bool outputOpen() const { return output_.isOpen(); }
  bool silentDriver() const { return output_.isSilentDriver(); }

 private:
  void start();

  std::string soundFont_;
  AudioOutput output_;
  SynthMusic music_;
  MixerEffect effect_;
  std::thread starter_;
};

}  // namespace zolga::desktop
