// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PulseMusic.h"

#include <pulse/pulseaudio.h>

namespace zolga::desktop {

namespace {
constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

// Waits, with the loop locked, until `ready` or `failed` says the server has answered.
template <typename Ready, typename Failed>
bool Await(pa_threaded_mainloop* loop, Ready ready, Failed failed) {
  while (!ready()) {
    if (failed()) return false;
    pa_threaded_mainloop_wait(loop);
  }
  return true;
}
}  // namespace

void PulseMusic::OnContext(pa_context* c, void* self) {
  auto* m = static_cast<PulseMusic*>(self);
  const pa_context_state_t s = pa_context_get_state(c);
  if (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED) m->failed_ = true;
  pa_threaded_mainloop_signal(m->loop_, 0);
}

void PulseMusic::OnStream(pa_stream* s, void* self) {
  auto* m = static_cast<PulseMusic*>(self);
  const pa_stream_state_t st = pa_stream_get_state(s);
  if (st == PA_STREAM_FAILED || st == PA_STREAM_TERMINATED) m->failed_ = true;
  pa_threaded_mainloop_signal(m->loop_, 0);
}

void PulseMusic::OnWrite(pa_stream* s, std::size_t bytes, void* self) {
  auto* m = static_cast<PulseMusic*>(self);
  while (bytes >= kFrameBytes) {
    void* data = nullptr;
    std::size_t n = bytes / kFrameBytes * kFrameBytes;
    if (pa_stream_begin_write(s, &data, &n) < 0 || data == nullptr) return;
    n = n / kFrameBytes * kFrameBytes;
    if (n == 0) {
      pa_stream_cancel_write(s);
      return;
    }
    m->fill_(m->user_, static_cast<std::uint8_t*>(data), static_cast<int>(n));
    if (pa_stream_write(s, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    bytes -= n;
  }
}

bool PulseMusic::open(int rate, MusicFill fill, void* user) {
  if (isOpen()) return true;
  fill_ = fill;
  user_ = user;
  failed_ = false;
  loop_ = pa_threaded_mainloop_new();
  if (loop_ == nullptr) return false;
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return false;
  }
  pa_threaded_mainloop_lock(loop_);
  const bool ok = connect(rate);
  pa_threaded_mainloop_unlock(loop_);
  if (!ok) close();
  return ok;
}

bool PulseMusic::connect(int rate) {
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "zolga");
  if (context_ == nullptr) return false;
  pa_context_set_state_callback(context_, &OnContext, this);
  // No autospawn: a server that is not there is tried again later, as SDL's is.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
  if (!Await(loop_, [this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; }, [this] { return failed_.load(); }))
    return false;
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), kChannels};
  stream_ = pa_stream_new(context_, "music", &sampleFormat, nullptr);
  if (stream_ == nullptr) return false;
  pa_stream_set_state_callback(stream_, &OnStream, this);
  pa_stream_set_write_callback(stream_, &OnWrite, this);
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(kMusicBufferFrames * kFrameBytes);
  // The server's own refills, as for any player that asks for no low latency: asked for
  // low, the sink itself would run in short periods, at a cost of several per cent.
  attr.minreq = static_cast<std::uint32_t>(-1);
  attr.prebuf = static_cast<std::uint32_t>(-1);
  attr.fragsize = static_cast<std::uint32_t>(-1);
  const auto flags = PA_STREAM_START_CORKED;
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) return false;
  return Await(loop_, [this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; }, [this] { return failed_.load(); });
}

void PulseMusic::drop(void (*then)(void*), void* arg) {
  if (!isOpen()) return;
  pa_threaded_mainloop_lock(loop_);
  if (pa_operation* op = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(op);
  // Under the loop's lock no refill runs: the next one comes after `then`.
  then(arg);
  pa_threaded_mainloop_unlock(loop_);
}

void PulseMusic::start() {
  if (!isOpen()) return;
  pa_threaded_mainloop_lock(loop_);
  if (pa_operation* op = pa_stream_cork(stream_, 0, nullptr, nullptr)) pa_operation_unref(op);
  pa_threaded_mainloop_unlock(loop_);
}

void PulseMusic::close() {
  if (loop_ == nullptr) return;
  pa_threaded_mainloop_lock(loop_);
  if (stream_ != nullptr) {
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    // What the server holds goes with the stream: the sink is silent at once.
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_ != nullptr) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
}

}  // namespace zolga::desktop
