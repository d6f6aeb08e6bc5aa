// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MusicPlayback.h"

#include <algorithm>
#include <cstring>

namespace zolga::desktop {

std::shared_ptr<TrackRendering> MusicPlayback::play(std::shared_ptr<TrackRendering> track) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(track_, track);
    cursor_ = PlaybackCursor{};
    if (track_ != nullptr) ++starts_;
  }
  if (changed_) changed_();
  return track;
}

void MusicPlayback::rewind() {
  std::lock_guard<std::mutex> lock(mutex_);
  cursor_ = PlaybackCursor{};
}

std::size_t MusicPlayback::readyFromStart(std::size_t wanted) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (track_ == nullptr || track_->complete()) return wanted;
  return std::min(wanted, track_->ready());
}

void MusicPlayback::restart() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A track that has not sounded yet is at its start already.
  if (track_ != nullptr && cursor_.played > 0) ++starts_;
  cursor_ = PlaybackCursor{};
}

PlaybackState MusicPlayback::state() const {
  std::lock_guard<std::mutex> lock(mutex_);
  PlaybackState s;
  s.playing = track_ != nullptr && !track_->failed();
  if (track_ != nullptr) {
    s.track = track_->midi();
    s.rendered = track_->complete();
  }
  s.starts = starts_;
  s.played = cursor_.played;
  s.pass = track_ != nullptr ? track_->pass() : 0;
  s.loops = s.pass > 0 ? static_cast<unsigned>(cursor_.played / s.pass) : 0;
  s.underruns = underruns_;
  return s;
}

void MusicPlayback::Hook(void* self, std::uint8_t* stream, int len) {
  static_cast<MusicPlayback*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(len) / (TrackRendering::kChannels * sizeof(std::int16_t)));
}

void MusicPlayback::mix(std::int16_t* out, std::size_t frames) {
  std::size_t copied = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (track_ != nullptr) {
      copied = track_->read(cursor_, out, frames);
      // Only the first blocks of a track can be behind, and only on a starved machine:
      // the rest of this hook is silent and the track goes on where it was.
      if (copied < frames && !track_->failed()) ++underruns_;
    }
  }
  std::memset(out + copied * TrackRendering::kChannels, 0, (frames - copied) * TrackRendering::kChannels * sizeof(std::int16_t));
}

}  // namespace zolga::desktop
