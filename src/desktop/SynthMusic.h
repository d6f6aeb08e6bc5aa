#pragma once
// The game's MIDI sequencer: one FluidSynth synthesiser, whose soundfont is loaded once,
// rendering into the SDL mixer's music hook, and one FluidSynth player per started track.
//
// The event thread only records what it wants (which file, playing or not); the audio
// thread picks that up before rendering and does all FluidSynth player work itself, so
// a change of track costs the event thread one small file read and never waits for
// the synthesiser. Tracks loop by themselves, seamlessly, so the status query is a
// plain read of the event thread's own state.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <fluidsynth/types.h>

#include "base/Ports.h"


namespace zolga::desktop {

using MidiBytes = std::shared_ptr<const std::vector<char>>;

// What the audio thread has done, for tests and measurements.
struct MusicActivity {
  bool synthReady = false;
  bool playing = false;       // a player is running
  unsigned starts = 0;        // players started since the device was made
  unsigned loops = 0;         // times the running track went back to its beginning
  int tick = 0;               // position of the running player, in MIDI ticks
};

class SynthMusic : public MusicDevice {
 public:
  SynthMusic() = default;
  SynthMusic(const SynthMusic&) = delete;
  SynthMusic& operator=(const SynthMusic&) = delete;
  ~SynthMusic() override;

  // Creates the synthesiser (blocking: call it off the event thread); false when the
  // soundfont cannot be loaded, which leaves the music silent.
  bool loadSoundFont(const std::string& path, int sampleRate);
  // Frees the synthesiser; only once no audio thread renders any more.
  void release();

  // The mixer's music hook: 16-bit interleaved stereo.
  static void Render(void* self, std::uint8_t* stream, int len);

  void stop() override;
  void close() override;
  void openSequencer(const std::string& path) override;
  void playFromStart() override;
  bool isStopped() override;

  MusicActivity activity() const;

 private:
  struct Wanted {
    unsigned generation = 0;
    MidiBytes midi;
    bool playing = false;
  };
  void post(bool playing);
  void applyWanted(fluid_synth_t* synth);
  void render(std::int16_t* out, int frames);

  // Event thread.
  MidiBytes opened_;
  bool playing_ = false;
  unsigned generation_ = 0;

  // Shared, under mutex_: the latest wish of the event thread.
  std::mutex mutex_;
  Wanted wanted_;

  // Audio thread.
  unsigned appliedGeneration_ = 0;
  fluid_player_t* player_ = nullptr;
  int lastTick_ = 0;
  bool everPlayed_ = false;
  bool looping_ = false;

  fluid_settings_t* settings_ = nullptr;
  std::atomic<fluid_synth_t*> synth_{nullptr};
  std::atomic<unsigned> finishedGeneration_{0};
  std::atomic<bool> playerRunning_{false};
  std::atomic<unsigned> starts_{0};
  std::atomic<unsigned> loops_{0};
  std::atomic<int> tick_{0};
};

// The General MIDI soundfont installed with the game's packages, or "" when none is.
std::string DefaultSoundFont();

}  // namespace zolga::desktop
