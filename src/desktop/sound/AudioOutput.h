// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SDL outputs: one stream for the music, with a long buffer, and the effect's mixer,
// with a short one, opened only while an effect sounds. Each period of a stream wakes
// the audio thread and the sound server, so the music, which needs no low latency,
// asks for its samples about once a second and a waiting game costs next to nothing.
// Both are opened on SDL's choice of driver and closed whenever there is nothing to play
// to (no sound server, or all sound muted), so that no audio thread runs for nothing; a
// lost output (its server went away) is noticed and closed.
#include <cstdint>
#include <string>

namespace zolga::desktop {

struct OutputFormat {
  int sampleRate = 0;
  int channels = 0;
};

// Fills `len` bytes of 16-bit interleaved stereo.
using MusicFill = void (*)(void* user, std::uint8_t* stream, int len);

// Frames of the music stream's buffer: 1.5 s, asked for in one go.
inline constexpr int kMusicBufferFrames = 32768;

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // Opens the music's stream for 16-bit stereo, filled by `fill`, on `driver` or, when
  // empty, on the driver SDL picks (SDL_AUDIODRIVER, or the first that answers); false
  // when none did. It stays paused until startMusic().
  bool open(MusicFill fill, void* user, const std::string& driver = {});
  void startMusic();
  void close();
  bool isOpen() const { return open_; }
  // Drops what the music's stream holds and opens it again, paused: a new track is heard
  // at once, not after the buffer of the one before.
  bool restartMusic();
  // The effect's mixer, on the same driver while the music's stream is open.
  bool openEffects();
  void closeEffects();
  bool effectsOpen() const { return effects_; }
  // The output stopped by itself: its device or sound server went away.
  bool lost() const;
  // The driver of the last output opened ("" before any), to try again after a loss.
  const std::string& driver() const { return driver_; }
  bool isSilentDriver() const { return driver_ == "dummy"; }
  OutputFormat format() const { return format_; }

 private:
  bool openMusic();

  bool open_ = false;
  bool effects_ = false;
  bool shared_ = false;  // the music plays on the effect's mixer
  std::uint32_t device_ = 0;
  MusicFill fill_ = nullptr;
  void* user_ = nullptr;
  std::string driver_;
  OutputFormat format_;
};

}  // namespace zolga::desktop
