// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output's side of the music: the rendering now playing and where it stands. The
// music stream's thread copies from it in its hook, which is all the music costs once
// a track is rendered; the renderer hands it each new rendering.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "sound/TrackRendering.h"

namespace zolga::desktop {

struct PlaybackState {
  bool playing = false;       // a rendering is playing
  MidiBytes track;            // the file it was rendered from
  bool rendered = false;      // its whole loop is rendered
  std::size_t pass = 0;       // frames of one pass, once the loop point is found
  unsigned starts = 0;        // times a track started from its beginning
  std::uint64_t played = 0;   // frames of it played since
  unsigned loops = 0;         // times it went round its loop point
  unsigned underruns = 0;     // hooks that found the rendering behind
};

class MusicPlayback {
 public:
  // Called after each play(), on the caller's thread: the output drops what it holds of
  // the music before.
  void setOnChange(std::function<void()> changed) { changed_ = std::move(changed); }
  // Plays `track` (nullptr: silence) from its start; returns the rendering it replaces,
  // for the caller to free off the mixer's thread.
  std::shared_ptr<TrackRendering> play(std::shared_ptr<TrackRendering> track);
  // The rendering now playing goes back to its start.
  void restart();
  // The same, for a start that was never heard (the output dropped it): not counted.
  void rewind();
  // Frames, up to `wanted`, of the rendering now playing that are ready to be played
  // from its start: all of them once it is complete, or with nothing (or silence) to play.
  std::size_t readyFromStart(std::size_t wanted) const;
  PlaybackState state() const;

  // The music stream's hook: 16-bit interleaved stereo.
  static void Hook(void* self, std::uint8_t* stream, int len);

 private:
  void mix(std::int16_t* out, std::size_t frames);

  std::function<void()> changed_;
  mutable std::mutex mutex_;
  std::shared_ptr<TrackRendering> track_;
  PlaybackCursor cursor_;
  unsigned starts_ = 0;
  unsigned underruns_ = 0;
};

}  // namespace zolga::desktop
