// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's audio device: the mixer output, the music on it and the effect, kept by a
// thread of its own. That thread loads the soundfont and opens the output while the
// window comes up (commands sent before then take effect as soon as the device is
// ready), and afterwards:
//   - closes the output while all sound is muted, and opens it again on unmuting;
//   - drops what the music's stream holds when the track changes;
//   - opens the effect's mixer while an effect plays;
//   - notices when the output is lost (its sound server went away), closes it and tries
//     again every two seconds, on the same driver, until it answers.
// With the output closed no audio thread runs and nothing is synthesised; once it is
// open again the current track starts over from its beginning.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "sound/AudioOutput.h"
#include "sound/MixerEffect.h"
#include "sound/SynthMusic.h"

namespace zolga::desktop {

class SdlAudio {
 public:
  explicit SdlAudio(std::string soundFont = DefaultSoundFont(), bool muted = false);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  SynthMusic& music() { return music_; }
  MixerEffect& effect() { return effect_; }

  // Switches all sound off or on without waiting.
  void setMuted(bool muted);
  bool muted() const;

  // Waits until the start-up is done: the soundfont loaded, the output opened or not
  // (tests and measurements).
  void waitUntilReady();
  // Waits until the device's thread has acted on everything asked of it before.
  void settle();
  bool outputOpen() const;
  // The effect's mixer is open: an effect sounds, or has just ended (on the sound
  // server; on SDL's other drivers it plays the music too).
  bool effectsOpen() const;
  bool silentDriver() const;
  // Times the output was tried, opened, and found lost.
  unsigned tries() const;
  unsigned opens() const;
  unsigned losses() const;

 private:
  void run();
  void serve(std::unique_lock<std::mutex>& lock);
  void openOutput();
  void closeOutput();
  void awaitFirstBuffer();

  std::string soundFont_;
  SynthMusic music_;
  MixerEffect effect_;
  AudioOutput output_;  // the device's thread's own

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  bool muted_ = false;
  bool quit_ = false;
  bool ready_ = false;
  bool newMusic_ = false;  // the playback changed track since the music's stream was last dropped
  unsigned asked_ = 0;   // requests made
  unsigned served_ = 0;  // requests acted on
  bool open_ = false;
  bool effects_ = false;
  bool silent_ = false;
  unsigned opens_ = 0;
  unsigned losses_ = 0;
  std::chrono::steady_clock::time_point nextTry_;
  unsigned tries_ = 0;
  std::thread thread_;
};

}  // namespace zolga::desktop
