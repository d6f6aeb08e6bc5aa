// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outputs. On the sound server the music has a stream of its own with a long
// buffer (PulseMusic) and the effect a mixer with a short one, opened only while an
// effect sounds, so a waiting game wakes the server and itself only twice in a second
// and a half. On SDL's other drivers one mixer plays both, with a period of 93 ms.
// The output is opened on SDL's choice of driver and closed whenever there is nothing to
// play to (no sound server, or all sound muted), so that no audio thread runs for
// nothing; a lost output (its server went away) is noticed and closed.
#include <string>

#include "sound/PulseMusic.h"

namespace zolga::desktop {

struct OutputFormat {
  int sampleRate = 0;
  int channels = 0;
};

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // Opens the output for 16-bit stereo music, filled by `fill`, on `driver` or, when
  // empty, on the driver SDL picks (SDL_AUDIODRIVER, or the first that answers); false
  // when none did. The music's own stream waits for startMusic().
  bool open(MusicFill fill, void* user, const std::string& driver = {});
  void close();
  bool isOpen() const { return open_; }
  // The music has a stream of its own, whose buffer is dropped at a change of track.
  bool ownMusicStream() const { return pulse_.isOpen(); }
  // Drops what the music's stream holds; `then` runs before it asks for more.
  void dropMusic(void (*then)(void*), void* arg) { pulse_.drop(then, arg); }
  void startMusic() { pulse_.start(); }
  // The effect's mixer: opened for an effect, closed once none sounds (on the other
  // drivers it is the music's too, and stays open with the output).
  bool openEffects();
  void closeEffects();
  bool effectsOpen() const { return mixer_; }
  // The output stopped by itself: its device or sound server went away.
  bool lost() const;
  // The driver of the last output opened ("" before any), to try again after a loss.
  const std::string& driver() const { return driver_; }
  bool isSilentDriver() const { return driver_ == "dummy"; }
  OutputFormat format() const { return format_; }

 private:
  bool openMixer(int periodFrames);
  void closeMixer();

  bool open_ = false;
  bool mixer_ = false;
  unsigned device_ = 0;  // the mixer's, on the other drivers
  PulseMusic pulse_;
  std::string driver_;
  OutputFormat format_;
};

}  // namespace zolga::desktop
