// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music's own stream on the sound server (PulseAudio, or PipeWire's server for it),
// with a buffer of a second and a half, refilled as the server likes it for a player
// that asks for no low latency: each refill wakes the server and the game, and the
// music needs none. SDL's driver for the server cannot hold so long a buffer: closing
// it waits for the next refill, so M took two seconds and more. Here what the server
// holds is dropped at once, for a new track or for M.
#include <atomic>
#include <cstddef>
#include <cstdint>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace zolga::desktop {

// Fills `len` bytes of 16-bit interleaved stereo.
using MusicFill = void (*)(void* user, std::uint8_t* stream, int len);

// Frames of the music's buffer on the server.
inline constexpr std::size_t kMusicBufferFrames = 33075;  // 1.5 s

class PulseMusic {
 public:
  PulseMusic() = default;
  PulseMusic(const PulseMusic&) = delete;
  PulseMusic& operator=(const PulseMusic&) = delete;
  ~PulseMusic() { close(); }

  // Connects to the server the user's session names (or PULSE_SERVER) and opens the
  // stream at `rate`, paused; false when no server answers.
  bool open(int rate, MusicFill fill, void* user);
  void close();
  bool isOpen() const { return stream_ != nullptr; }
  // The server went away, or dropped the stream.
  bool lost() const { return failed_.load(); }
  // Drops what the server holds; `then` runs before anything more is asked of `fill`.
  void drop(void (*then)(void*), void* arg);
  // Lets the server play what it is given (after open, paused).
  void start();

 private:
  static void OnContext(pa_context* c, void* self);
  static void OnStream(pa_stream* s, void* self);
  static void OnWrite(pa_stream* s, std::size_t bytes, void* self);
  bool connect(int rate);

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  MusicFill fill_ = nullptr;
  void* user_ = nullptr;
  std::atomic<bool> failed_{false};
};

}  // namespace zolga::desktop
