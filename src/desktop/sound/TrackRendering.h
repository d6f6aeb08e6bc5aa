// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One track rendered to 16-bit stereo samples, for the mixer to play and loop without
// synthesising it again.
//
// The synthesiser plays the track's first pass from its clean start and carries on past
// the loop point for a few seconds, as the looping player does, so the notes and the
// reverb that ring on over the loop point are in the rendering. By then that ringing has
// died away and the second pass sounds as the first one did at the same place: a short
// crossfade there joins it back to the first pass, one pass earlier, and the playback
// loops from that join forever.
//
// The renderer fills it from the front on its own thread while the mixer reads what is
// ready, so the track sounds as soon as its first block is rendered.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zolga::desktop {

using MidiBytes = std::shared_ptr<const std::vector<char>>;

// Where the playback of one rendering stands.
struct PlaybackCursor {
  std::size_t at = 0;       // next frame to play
  std::uint64_t played = 0; // frames played since the track started
};

class TrackRendering {
 public:
  static constexpr int kChannels = 2;

  TrackRendering(MidiBytes midi, std::size_t capacityFrames);
  TrackRendering(const TrackRendering&) = delete;
  TrackRendering& operator=(const TrackRendering&) = delete;
  ~TrackRendering();

  const MidiBytes& midi() const { return midi_; }
  std::size_t capacity() const { return capacity_; }

  // --- the renderer ---
  std::int16_t* frame(std::size_t at) { return samples_ + at * kChannels; }
  // The first `frames` frames are final and may be played.
  void publish(std::size_t frames);
  // The loop point was found: the first pass is `frames` long.
  void setPass(std::size_t frames) { pass_.store(frames, std::memory_order_release); }
  // Done: the playback runs to `end` and goes on from `end - loop`.
  void finish(std::size_t end, std::size_t loop);
  // Nothing could be rendered: the track stays silent.
  void fail();

  // --- the playback ---
  std::size_t ready() const { return ready_.load(std::memory_order_acquire); }
  std::size_t pass() const { return pass_.load(std::memory_order_acquire); }
  bool complete() const { return complete_.load(std::memory_order_acquire); }
  bool failed() const { return failed_.load(std::memory_order_acquire); }
  // Copies up to `frames` frames from the cursor on, looping once complete; returns how
  // many it copied (fewer only while the renderer is behind, or none for a failed track).
  std::size_t read(PlaybackCursor& cursor, std::int16_t* out, std::size_t frames) const;

 private:
  MidiBytes midi_;
  std::size_t capacity_;
  std::int16_t* samples_ = nullptr;
  std::size_t bytes_ = 0;
  std::size_t end_ = 0;
  std::size_t loop_ = 0;
  std::atomic<std::size_t> ready_{0};
  std::atomic<std::size_t> pass_{0};
  std::atomic<bool> complete_{false};
  std::atomic<bool> failed_{false};
};

// Fades `frames` stereo frames of `out` out while `in` fades in, in place.
void Crossfade(std::int16_t* out, const std::int16_t* in, std::size_t frames);

}  // namespace zolga::desktop
