// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's music device: what the core asks of its MIDI sequencer, answered on the
// event thread from its own state. Each started track is rendered once by the
// MusicRenderer and looped from the rendering by the mixer (MusicPlayback), so a change
// of track costs the event thread one small file read and a waiting game synthesises
// nothing. Tracks loop by themselves, seamlessly, so the status query is a plain read
// of the event thread's own state.
#include <cstdint>
#include <string>

#include "base/Ports.h"
#include "sound/MusicPlayback.h"
#include "sound/MusicRenderer.h"

namespace zolga::desktop {

// What the audio threads have done, for tests and measurements.
struct MusicActivity {
  bool synthReady = false;
  bool playing = false;        // a track is playing (or would, with an output to play to)
  MidiBytes track;             // its file's bytes
  unsigned starts = 0;         // times a track started from its beginning
  unsigned loops = 0;          // times the playing track went round its loop point
  std::uint64_t played = 0;    // frames of it the output has taken since its start
  unsigned renderings = 0;     // tracks rendered (or begun) since the device was made
  std::uint64_t rendered = 0;  // frames synthesised since the device was made
  unsigned wishes = 0;         // what the music should be, told the renderer so far
  bool settled = false;        // the renderer has acted on the last wish and sleeps
};

class SynthMusic : public MusicDevice {
 public:
  SynthMusic() = default;
  SynthMusic(const SynthMusic&) = delete;
  SynthMusic& operator=(const SynthMusic&) = delete;

  MusicPlayback& playback() { return playback_; }
  MusicRenderer& renderer() { return renderer_; }

  void stop() override;
  void close() override;
  void openSequencer(const std::string& path) override;
  void playFromStart() override;
  bool isStopped() override;

  MusicActivity activity() const;

 private:
  void post(bool playing);

  MusicPlayback playback_;
  MusicRenderer renderer_{playback_};
  MidiBytes opened_;
  bool playing_ = false;
  unsigned generation_ = 0;
};

// The General MIDI soundfont installed with the game's packages, or "" when none is.
std::string DefaultSoundFont();

}  // namespace zolga::desktop
