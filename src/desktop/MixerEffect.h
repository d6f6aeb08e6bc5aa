#pragma once
// The turn effect: a WAV file played once on a free mixer channel, over the music.
#include <atomic>
#include <string>

#include "base/Ports.h"

struct Mix_Chunk;

namespace zolga::desktop {

class MixerEffect : public EffectPlayer {
 public:
  MixerEffect() = default;
  MixerEffect(const MixerEffect&) = delete;
  MixerEffect& operator=(const MixerEffect&) = delete;
  ~MixerEffect() override;

  // The mixer is open from now on (set from the thread that opened it).
  void setReady() { ready_ = true; }
  // Frees the loaded sound; call before the mixer closes.
  void release();

  // Plays the file without waiting; nothing at all when it is missing or unreadable.
  void playAsync(const std::string& path) override;
  unsigned played() const { return played_; }

 private:
  std::atomic<bool> ready_{false};
  std::string loadedPath_;
  Mix_Chunk* chunk_ = nullptr;
  unsigned played_ = 0;
};

}  // namespace zolga::desktop
