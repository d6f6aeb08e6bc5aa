// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/TrackRendering.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace zolga::desktop {

// Keeps one track's samples in memory that the renderer fills while the mixer already plays from
// it. publish moves the ready mark forward, finish fixes the end and the loop length, and read
// copies up to whichever limit holds, going back by the loop length at the end. Samples and
// lengths must be written before the stores that announce them.
TrackRendering::TrackRendering(MidiBytes midi, std::size_t capacityFrames) : midi_(std::move(midi)) {
  // Mapped, not allocated: only the pages rendered into ever take memory, so the room
  // for the longest track costs nothing for a short one, and it all goes back at once.
  bytes_ = capacityFrames * kChannels * sizeof(std::int16_t);
  void* p = bytes_ == 0 ? MAP_FAILED
                        : mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  samples_ = p == MAP_FAILED ? nullptr : static_cast<std::int16_t*>(p);
  // A capacity of 0 makes the renderer fail the track.
  capacity_ = samples_ != nullptr ? capacityFrames : 0;
}

TrackRendering::~TrackRendering() {
  if (samples_ != nullptr) munmap(samples_, bytes_);
}

void TrackRendering::publish(std::size_t frames) { ready_.store(frames, std::memory_order_release); }

void TrackRendering::finish(std::size_t end, std::size_t loop) {
  end_ = end;
  loop_ = std::min(loop, end);
  ready_.store(end, std::memory_order_release);
  complete_.store(true, std::memory_order_release);
}

void TrackRendering::fail() {
  failed_.store(true, std::memory_order_release);
  // Complete as well, so that the renderer stops asking for more of it.
  complete_.store(true, std::memory_order_release);
}

std::size_t TrackRendering::read(PlaybackCursor& cursor, std::int16_t* out, std::size_t frames) const {
  if (failed()) return 0;
  const bool done = complete();
  const std::size_t limit = done ? end_ : ready();
  std::size_t copied = 0;
  while (copied < frames) {
    if (done && cursor.at >= end_) {
      if (loop_ == 0) break;
      // With a pass of 6400 frames and an end of 117632 this goes to 111232, not to the opening,
      // which lacks the ringing of an earlier pass.
      cursor.at = end_ - loop_;
    }
    const std::size_t n = std::min(frames - copied, limit - std::min(limit, cursor.at));
    // The rendering is behind: the cursor stays here for the next call.
    if (n == 0) break;
    std::memcpy(out + copied * kChannels, samples_ + cursor.at * kChannels, n * kChannels * sizeof(std::int16_t));
    cursor.at += n;
    cursor.played += n;
    copied += n;
  }
  return copied;
}

void Crossfade(std::int16_t* out, const std::int16_t* in, std::size_t frames) {
  if (frames == 0) return;
  const double step = 1.0 / static_cast<double>(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    const double w = (static_cast<double>(f) + 0.5) * step;
    for (int c = 0; c < TrackRendering::kChannels; ++c) {
      const std::size_t i = f * TrackRendering::kChannels + static_cast<std::size_t>(c);
      const double v = static_cast<double>(out[i]) * (1.0 - w) + static_cast<double>(in[i]) * w;
      // The cast cuts towards zero, so half is added first: -2.6 becomes -3.1, then -3.
      out[i] = static_cast<std::int16_t>(std::clamp(v + (v < 0 ? -0.5 : 0.5), -32768.0, 32767.0));
    }
  }
}

}  // namespace zolga::desktop
