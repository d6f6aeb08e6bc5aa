// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SdlAudio.h"

#include <malloc.h>
#include <pthread.h>

#include <SDL.h>

namespace zolga::desktop {

namespace {
using Clock = std::chrono::steady_clock;
// How often an open output is checked, and a lost one tried again: a server that comes
// back is heard within about two seconds, and a waiting game wakes only this often.
constexpr auto kCheckEvery = std::chrono::seconds(1);
constexpr auto kRetryEvery = std::chrono::seconds(2);
// Trying every driver costs milliseconds (ALSA reads its whole configuration), trying
// one costs a tenth of one: the full list is tried once a minute.
constexpr unsigned kFullTryEvery = 30;
// The driver tried again when none has opened yet: PulseAudio's, which PipeWire's
// sound server answers too.
constexpr const char* kServerDriver = "pulseaudio";
// How long the music's own stream waits for its first buffer's worth of a track being
// rendered: a few milliseconds of synthesis, or longer on a starved machine, which then
// hears a gap.
constexpr auto kFirstBufferWait = std::chrono::milliseconds(500);

void Rewind(void* playback) { static_cast<MusicPlayback*>(playback)->rewind(); }
}  // namespace

SdlAudio::SdlAudio(std::string soundFont, bool muted) : soundFont_(std::move(soundFont)), muted_(muted) {
  effect_.setWake([this] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++asked_;
    }
    wake_.notify_all();
  });
  music_.playback().setOnChange([this] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      newMusic_ = true;
      ++asked_;
    }
    wake_.notify_all();
  });
  thread_ = std::thread([this] { run(); });
}

SdlAudio::~SdlAudio() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SdlAudio::setMuted(bool muted) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (muted_ == muted) return;
    muted_ = muted;
    nextTry_ = {};  // unmuted: at once
    ++asked_;
  }
  wake_.notify_all();
}

bool SdlAudio::muted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return muted_;
}

void SdlAudio::waitUntilReady() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return ready_; });
}

void SdlAudio::settle() {
  std::unique_lock<std::mutex> lock(mutex_);
  const unsigned asked = asked_;
  done_.wait(lock, [&] { return ready_ && served_ >= asked; });
}

bool SdlAudio::outputOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

bool SdlAudio::effectsOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return effects_;
}

bool SdlAudio::silentDriver() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return silent_;
}

unsigned SdlAudio::tries() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tries_;
}

unsigned SdlAudio::opens() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return opens_;
}

unsigned SdlAudio::losses() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return losses_;
}

// --- the device's thread --------------------------------------------------------------

void SdlAudio::run() {
  pthread_setname_np(pthread_self(), "zolga-audio");
  music_.renderer().setPaused(true);
  std::unique_lock<std::mutex> lock(mutex_);
  serve(lock);
  lock.unlock();
  music_.renderer().loadSoundFont(soundFont_);
  // Reading the soundfont leaves freed memory behind in this thread's heap: hand it back.
  malloc_trim(0);
  lock.lock();
  ready_ = true;
  done_.notify_all();
  while (!quit_) {
    serve(lock);
    // Muted, nothing can change until asked; otherwise the output is watched.
    const auto pending = [this] { return quit_ || served_ != asked_; };
    if (muted_)
      wake_.wait(lock, pending);
    else
      wake_.wait_until(lock, Clock::now() + (open_ ? kCheckEvery : kRetryEvery), pending);
  }
  lock.unlock();
  closeOutput();
  // SDL keeps per-thread data (its error text) for threads it did not make: free it.
  SDL_TLSCleanup();
}

void SdlAudio::serve(std::unique_lock<std::mutex>& lock) {
  const unsigned asked = asked_;
  const bool muted = muted_;
  const bool retry = Clock::now() >= nextTry_;
  const bool newMusic = newMusic_;
  newMusic_ = false;
  lock.unlock();
  bool lost = false;
  if (output_.isOpen() && (muted || output_.lost())) {
    lost = !muted;
    closeOutput();
  }
  if (newMusic && output_.ownMusicStream()) {
    // The stream holds a second and a half of the music before: dropped, so that the
    // new track is heard as soon as its start is rendered.
    awaitFirstBuffer();
    output_.dropMusic(&Rewind, &music_.playback());
  }
  if (!muted && !output_.isOpen() && retry && !lost) openOutput();
  effect_.serve(output_);
  lock.lock();
  if (lost) ++losses_;
  if (!output_.isOpen() && (lost || retry)) nextTry_ = Clock::now() + kRetryEvery;
  open_ = output_.isOpen();
  effects_ = output_.effectsOpen();
  silent_ = output_.isSilentDriver();
  served_ = asked;
  done_.notify_all();
}

void SdlAudio::openOutput() {
  // The first time, and now and then, SDL's own choice; otherwise the driver that
  // played before, or the sound server's.
  static_assert(kFullTryEvery > 0);
  // Only this thread writes the count: it reads it without the lock.
  const bool full = tries_ % kFullTryEvery == 0;
  const std::string driver = full ? std::string() : !output_.driver().empty() ? output_.driver() : kServerDriver;
  const bool opened = output_.open(&MusicPlayback::Hook, &music_.playback(), driver);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++tries_;
  }
  if (!opened) return;
  // The music goes on as if the sound had never stopped: the current track from its start.
  music_.playback().restart();
  music_.renderer().setPaused(false);
  if (output_.ownMusicStream()) {
    // Its first buffer rendered, and nothing the stream took before the restart kept.
    awaitFirstBuffer();
    output_.dropMusic(&Rewind, &music_.playback());
    output_.startMusic();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  ++opens_;
}

void SdlAudio::awaitFirstBuffer() {
  const auto end = Clock::now() + kFirstBufferWait;
  const std::size_t wanted = kMusicBufferFrames;
  while (music_.playback().readyFromStart(wanted) < wanted && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void SdlAudio::closeOutput() {
  if (!output_.isOpen()) return;
  music_.renderer().setPaused(true);
  effect_.release(output_);
  output_.close();
}

}  // namespace zolga::desktop
