// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SDL mixer output. It is opened on SDL's choice of driver and closed whenever
// there is nothing to play to (no sound server, or all sound muted), so that no audio
// thread runs for nothing; a lost output (its server went away) is noticed and closed.
#include <string>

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

  // Opens the mixer for 16-bit stereo, on `driver` or, when empty, on the driver SDL
  // picks (SDL_AUDIODRIVER, or the first that answers); false when none did.
  bool open(const std::string& driver = {});
  void close();
  bool isOpen() const { return open_; }
  // The output stopped by itself: its device or sound server went away.
  bool lost() const;
  // The driver of the last output opened ("" before any), to try again after a loss.
  const std::string& driver() const { return driver_; }
  bool isSilentDriver() const { return driver_ == "dummy"; }
  OutputFormat format() const { return format_; }

 private:
  bool open_ = false;
  unsigned device_ = 0;
  std::string driver_;
  OutputFormat format_;
};

}  // namespace zolga::desktop
