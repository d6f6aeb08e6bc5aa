// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mixer's side of the music: the rendering now playing and where it stands. The
// mixer's thread copies from it in its music hook, which is all the music costs once a
// track is rendered; the renderer hands it each new rendering.
#include <cstdint>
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
  // Plays `track` (nullptr: silence) from its start; returns the rendering it replaces,
  // for the caller to free off the mixer's thread.
  std::shared_ptr<TrackRendering> play(std::shared_ptr<TrackRendering> track);
  // The rendering now playing goes back to its start.
  void restart();
  PlaybackState state() const;

  // The mixer's music hook: 16-bit interleaved stereo.
  static void Hook(void* self, std::uint8_t* stream, int len);

 private:
  void mix(std::int16_t* out, std::size_t frames);

  mutable std::mutex mutex_;
  std::shared_ptr<TrackRendering> track_;
  PlaybackCursor cursor_;
  unsigned starts_ = 0;
  unsigned underruns_ = 0;
};

}  // namespace zolga::desktop
