// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MixerEffect.h"

#include <SDL_mixer.h>

#include "sound/AudioOutput.h"

namespace zolga::desktop {

namespace {
// The mixer has one open device, so one effect player at a time hears its ends.
std::atomic<MixerEffect*> listening{nullptr};
}  // namespace

MixerEffect::~MixerEffect() {
  MixerEffect* self = this;
  listening.compare_exchange_strong(self, nullptr);
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

void MixerEffect::Ended(int) {
  // The mixer's thread, with the mixer locked: only a wake-up, never a call into it.
  MixerEffect* e = listening.load();
  if (e == nullptr) return;
  e->sounding_.fetch_sub(1);
  if (e->wake_) e->wake_();
}

void MixerEffect::release(AudioOutput& output) {
  if (chunk_ != nullptr) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  loadedPath_.clear();
  output.closeEffects();
  sounding_ = 0;
}

void MixerEffect::playAsync(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.push_back(path);
  }
  if (wake_) wake_();
}

void MixerEffect::serve(AudioOutput& output) {
  std::deque<std::string> asked;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    asked.swap(asked_);
  }
  if (!output.isOpen()) {
    release(output);
    return;
  }
  if (!asked.empty() && output.openEffects()) {
    listening = this;
    Mix_ChannelFinished(&MixerEffect::Ended);
  }
  for (const std::string& path : asked) {
    if (!output.effectsOpen()) break;
    // The sound is read once and kept while the mixer is open; a file that failed is
    // tried again next time.
    if (chunk_ == nullptr || loadedPath_ != path) {
      if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
      chunk_ = Mix_LoadWAV(path.c_str());
      loadedPath_ = chunk_ != nullptr ? path : std::string();
    }
    if (chunk_ == nullptr) continue;
    sounding_.fetch_add(1);
    if (Mix_PlayChannel(-1, chunk_, 0) >= 0)
      ++played_;
    else
      sounding_.fetch_sub(1);
  }
  // Nothing sounds: the effect's stream goes, and its period with it.
  if (output.effectsOpen() && sounding_.load() <= 0 && Mix_Playing(-1) == 0) release(output);
}

}  // namespace zolga::desktop
