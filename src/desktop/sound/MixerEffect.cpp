// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MixerEffect.h"

#include <SDL_mixer.h>

namespace zolga::desktop {

MixerEffect::~MixerEffect() { release(); }

void MixerEffect::release() {
  if (chunk_ != nullptr) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  loadedPath_.clear();
}

void MixerEffect::playAsync(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.push_back(path);
  }
  if (wake_) wake_();
}

void MixerEffect::serve(bool mixerOpen) {
  std::deque<std::string> asked;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked.swap(asked_);
  }
  if (!mixerOpen) return;
  for (const std::string& path : asked) {
    // The sound is read once and kept; a file that failed is tried again next time.
    if (chunk_ == nullptr || loadedPath_ != path) {
      if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
      chunk_ = Mix_LoadWAV(path.c_str());
      loadedPath_ = chunk_ != nullptr ? path : std::string();
    }
    if (chunk_ != nullptr && Mix_PlayChannel(-1, chunk_, 0) >= 0) ++played_;
  }
}

}  // namespace zolga::desktop
