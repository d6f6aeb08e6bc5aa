// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's MIDI synthesiser: one FluidSynth synthesiser, whose soundfont is loaded
// once, and one FluidSynth player per started track, rendering the track into a
// TrackRendering on a thread of its own at low priority.
//
// A rendering runs far faster than the music plays, so after the first block (a few
// milliseconds) it is ahead of the playback and stays ahead; about a second of one core
// later the whole loop is rendered and nothing is synthesised until the next track.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <fluidsynth/types.h>

#include "sound/MusicPlayback.h"
#include "sound/TrackRendering.h"

namespace zolga::desktop {

// The output rate: the soundfont's instruments are sampled at 22 kHz and below, so a
// higher rate would double the synthesis time and add nothing to hear.
inline constexpr int kMusicRate = 22050;

class MusicRenderer {
 public:
  explicit MusicRenderer(MusicPlayback& playback);
  MusicRenderer(const MusicRenderer&) = delete;
  MusicRenderer& operator=(const MusicRenderer&) = delete;
  ~MusicRenderer();

  // Creates the synthesiser and starts the rendering thread (blocking: call it off the
  // event thread); false when the soundfont cannot be loaded, which leaves the music silent.
  bool loadSoundFont(const std::string& path);
  bool synthReady() const;

  // What the music should be: `midi` from its start, or silence. A new wish replaces the
  // one before; the same track again only goes back to its start.
  void want(unsigned generation, MidiBytes midi, bool playing);
  // Nothing is synthesised while paused (muted, or no output to play to).
  void setPaused(bool paused);

  // Renderings begun and frames rendered since the device was made.
  unsigned renderings() const;
  std::uint64_t framesRendered() const;
  // The wish the rendering thread had acted on when it last went to sleep, with
  // nothing to render: once it is the last wish, nothing more happens until asked.
  unsigned idleAt() const;

 private:
  struct Wish {
    unsigned generation = 0;
    MidiBytes midi;
    bool playing = false;
  };
  void run();
  void apply(const Wish& w);
  void begin(const MidiBytes& midi);
  bool wantsRendering() const;
  std::size_t renderSome();
  std::size_t findLoopPoint(TrackRendering& r, std::size_t at);
  std::size_t renderTail(TrackRendering& r, std::size_t at);
  void endPlayer();

  MusicPlayback& playback_;

  // Shared with the other threads, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  Wish wish_;
  bool paused_ = false;
  bool quit_ = false;
  unsigned renderings_ = 0;
  std::uint64_t framesRendered_ = 0;
  unsigned idleAt_ = 0;

  // The rendering thread's own.
  unsigned applied_ = 0;
  bool playing_ = false;
  std::shared_ptr<TrackRendering> current_;
  fluid_player_t* player_ = nullptr;
  bool looping_ = false;
  int lastTick_ = 0;

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  std::atomic<bool> synthReady_{false};
  std::thread thread_;
};

}  // namespace zolga::desktop
