// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn effect: a WAV file played once on a free mixer channel, over the music.
// The event thread only asks; the audio device's own thread opens the effect's mixer,
// plays it there and closes the mixer once nothing sounds, or drops it while there is
// no sound.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "base/Ports.h"

struct Mix_Chunk;

namespace zolga::desktop {

class AudioOutput;

class MixerEffect : public EffectPlayer {
 public:
  MixerEffect() = default;
  MixerEffect(const MixerEffect&) = delete;
  MixerEffect& operator=(const MixerEffect&) = delete;
  ~MixerEffect() override;

  // Called when a sound is asked for or has ended, to wake the thread that plays it.
  void setWake(std::function<void()> wake) { wake_ = std::move(wake); }

  // Event thread: plays the file without waiting; nothing at all when it is missing or
  // unreadable, or while there is no sound.
  void playAsync(const std::string& path) override;
  unsigned played() const { return played_; }
  // Effects sounding now; the effect's stream is open only while there are any.
  int sounding() const { return sounding_; }

  // The device's thread: plays what was asked for on the effect's mixer, opened for it
  // while `output` is open, or drops it; closes the mixer once nothing sounds.
  void serve(AudioOutput& output);
  // The device's thread: frees the loaded sound and closes the mixer.
  void release(AudioOutput& output);

 private:
  static void Ended(int channel);

  std::function<void()> wake_;
  std::mutex mutex_;
  std::deque<std::string> asked_;
  std::string loadedPath_;
  Mix_Chunk* chunk_ = nullptr;
  std::atomic<unsigned> played_{0};
  std::atomic<int> sounding_{0};  // effects playing on the open mixer
};

}  // namespace zolga::desktop
