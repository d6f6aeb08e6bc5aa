// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MusicRenderer.h"

#include <fluidsynth.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace zolga::desktop {

namespace {
// FluidSynth's own block: its player acts between two blocks, so the loop point falls
// on a block boundary and every length below is a whole number of blocks.
constexpr std::size_t kBlock = 64;
constexpr std::size_t Blocks(std::size_t frames) { return frames / kBlock * kBlock; }
// Rendered between two looks at the wishes: about 3 ms of one core.
constexpr std::size_t kChunk = 4096;
// How long the notes and the reverb that ring on over the loop point last: after five
// seconds they are 70 dB or more below the music, under the 16-bit noise floor.
constexpr std::size_t kTail = Blocks(kMusicRate * 5);
// The join of the second pass back into the first: 46 ms.
constexpr std::size_t kFade = 1024;
// Room for a first pass of up to ten minutes (only what is rendered takes memory).
constexpr std::size_t kCapacity = Blocks(kMusicRate * 600) + kTail + kFade;

// Nothing is logged: FluidSynth's own messages are switched off except for panics.
void SilenceFluidLog() {
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}
}  // namespace

MusicRenderer::MusicRenderer(MusicPlayback& playback) : playback_(playback) {}

MusicRenderer::~MusicRenderer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  endPlayer();
  playback_.play(nullptr);
  current_.reset();
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

bool MusicRenderer::loadSoundFont(const std::string& path) {
  SilenceFluidLog();
  if (path.empty() || synth_ != nullptr) return false;
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", static_cast<double>(kMusicRate));
  // The player advances with the samples rendered, not with a timer thread of its own.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  fluid_settings_setint(settings_, "synth.polyphony", 64);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  // Only the instruments a track uses are read into memory (when it selects them).
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings_);
  if (synth == nullptr) return false;
  if (fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth);
    return false;
  }
  synth_ = synth;
  synthReady_ = true;
  thread_ = std::thread([this] { run(); });
  return true;
}

bool MusicRenderer::synthReady() const { return synthReady_; }

void MusicRenderer::want(unsigned generation, MidiBytes midi, bool playing) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wish_ = Wish{generation, std::move(midi), playing};
  }
  wake_.notify_all();
}

void MusicRenderer::setPaused(bool paused) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
  }
  wake_.notify_all();
}

unsigned MusicRenderer::renderings() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return renderings_;
}

std::uint64_t MusicRenderer::framesRendered() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return framesRendered_;
}

unsigned MusicRenderer::idleAt() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return idleAt_;
}

// --- the rendering thread -------------------------------------------------------------

void MusicRenderer::run() {
  // Below the game's own threads: once its first block is out, a rendering is seconds
  // ahead of the playback and can wait for the processor.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  pthread_setname_np(pthread_self(), "zolga-render");
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    while (!quit_ && wish_.generation == applied_ && (paused_ || !wantsRendering())) {
      idleAt_ = applied_;
      wake_.wait(lock);
    }
    if (quit_) return;
    if (wish_.generation != applied_) {
      const Wish w = wish_;
      applied_ = w.generation;
      lock.unlock();
      apply(w);
      lock.lock();
      continue;
    }
    lock.unlock();
    const std::size_t frames = renderSome();
    lock.lock();
    framesRendered_ += frames;
  }
}

bool MusicRenderer::wantsRendering() const { return playing_ && current_ != nullptr && !current_->complete(); }

void MusicRenderer::apply(const Wish& w) {
  playing_ = w.playing && w.midi != nullptr;
  if (!playing_) {
    // Kept: the same track played again later needs no new rendering.
    playback_.play(nullptr);
    return;
  }
  if (current_ != nullptr && *current_->midi() == *w.midi) {
    playback_.play(current_);
    return;
  }
  begin(w.midi);
}

void MusicRenderer::begin(const MidiBytes& midi) {
  // The previous track's rendering goes before the next one grows: never two at once.
  endPlayer();
  playback_.play(nullptr);
  current_.reset();
  // Nothing of the previous track may sound on, nor its instruments carry over.
  fluid_synth_system_reset(synth_);
  current_ = std::make_shared<TrackRendering>(midi, kCapacity);
  lastTick_ = 0;
  looping_ = false;
  player_ = current_->capacity() > 0 ? new_fluid_player(synth_) : nullptr;
  if (player_ == nullptr) {
    current_->fail();
  } else {
    // Looping starts once the track has loaded: a player told to loop a file it cannot
    // load would try it again and again within one block.
    fluid_player_set_loop(player_, 0);
    fluid_player_add_mem(player_, midi->data(), midi->size());
    fluid_player_play(player_);
  }
  playback_.play(current_);
  std::lock_guard<std::mutex> lock(mutex_);
  ++renderings_;
}

std::size_t MusicRenderer::renderSome() {
  TrackRendering& r = *current_;
  const std::size_t at = r.ready();
  return r.pass() == 0 ? findLoopPoint(r, at) : renderTail(r, at);
}

// The first pass, block by block, until the player goes back to its beginning.
std::size_t MusicRenderer::findLoopPoint(TrackRendering& r, std::size_t at) {
  const std::size_t end = std::min(at + kChunk, r.capacity());
  std::size_t f = at;
  while (f < end) {
    fluid_synth_write_s16(synth_, static_cast<int>(kBlock), r.frame(f), 0, 2, r.frame(f), 1, 2);
    if (!looping_) {
      if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING || fluid_player_get_total_ticks(player_) <= 0) {
        // A file the synthesiser cannot read: silent, and never tried again.
        endPlayer();
        r.fail();
        return f - at;
      }
      fluid_player_set_loop(player_, -1);
      looping_ = true;
    }
    const int tick = fluid_player_get_current_tick(player_);
    if (tick < lastTick_) {
      // The second pass began with this block.
      r.setPass(f);
      f += kBlock;
      break;
    }
    lastTick_ = tick;
    f += kBlock;
  }
  r.publish(f);
  if (r.pass() == 0 && f == r.capacity()) {
    // Longer than any track: played as far as there is room, then from the start.
    endPlayer();
    r.finish(f, f);
  }
  return f - at;
}

// On past the loop point until the ringing has died away, then the join.
std::size_t MusicRenderer::renderTail(TrackRendering& r, std::size_t at) {
  const std::size_t pass = r.pass();
  const std::size_t seam = pass + kTail;
  // The join never reaches into itself, even for a track shorter than it.
  const std::size_t fade = std::min(kFade, pass);
  if (seam + fade > r.capacity()) {
    endPlayer();
    r.finish(pass, pass);
    return 0;
  }
  if (at < seam) {
    const std::size_t n = std::min(kChunk, seam - at);
    fluid_synth_write_s16(synth_, static_cast<int>(n), r.frame(at), 0, 2, r.frame(at), 1, 2);
    r.publish(at + n);
    return n;
  }
  fluid_synth_write_s16(synth_, static_cast<int>(fade), r.frame(seam), 0, 2, r.frame(seam), 1, 2);
  // One pass earlier the music is the same but for what rang on from the pass before.
  Crossfade(r.frame(seam), r.frame(seam - pass), fade);
  endPlayer();
  r.finish(seam + fade, pass);
  return fade;
}

void MusicRenderer::endPlayer() {
  if (player_ == nullptr) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

}  // namespace zolga::desktop
