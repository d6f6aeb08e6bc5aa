#include "desktop/SynthMusic.h"

#include <fluidsynth.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zolga::desktop {

namespace {
std::uint32_t BigEndian(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// A standard MIDI file: the header chunk, then as many whole track chunks as it names.
// Anything else (a damaged or cut-off file) is not handed to the synthesiser.
bool IsWholeMidi(const std::vector<char>& b) {
  if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) != 0) return false;
  const std::uint32_t headerLength = BigEndian(b, 4, 4);
  const std::uint32_t tracks = BigEndian(b, 10, 2);
  if (headerLength < 6 || tracks == 0) return false;
  std::size_t at = 8 + static_cast<std::size_t>(headerLength);
  std::uint32_t found = 0;
  while (found < tracks) {
    if (at + 8 > b.size()) return false;
    const std::size_t length = BigEndian(b, at + 4, 4);
    if (length > b.size() - at - 8) return false;
    if (std::memcmp(b.data() + at, "MTrk", 4) == 0) ++found;
    at += 8 + length;
  }
  return true;
}

MidiBytes ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  auto bytes = std::make_shared<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!IsWholeMidi(*bytes)) return nullptr;
  return bytes;
}

// Nothing is logged: FluidSynth's own messages are switched off except for panics.
void SilenceFluidLog() {
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

constexpr std::array<const char*, 3> kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};
}  // namespace

std::string DefaultSoundFont() {
  for (const char* p : kSoundFonts) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

SynthMusic::~SynthMusic() { release(); }

bool SynthMusic::loadSoundFont(const std::string& path, int sampleRate) {
  SilenceFluidLog();
  if (path.empty()) return false;
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", static_cast<double>(sampleRate));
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
  synth_.store(synth, std::memory_order_release);
  return true;
}

void SynthMusic::release() {
  if (player_ != nullptr) {
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (fluid_synth_t* synth = synth_.exchange(nullptr)) delete_fluid_synth(synth);
  if (settings_ != nullptr) {
    delete_fluid_settings(settings_);
    settings_ = nullptr;
  }
  playerRunning_ = false;
}

// --- event thread -------------------------------------------------------------------

void SynthMusic::post(bool playing) {
  playing_ = playing;
  ++generation_;
  std::lock_guard<std::mutex> lock(mutex_);
  wanted_ = Wanted{generation_, opened_, playing};
}

void SynthMusic::stop() {
  if (playing_) post(false);
}

void SynthMusic::close() {
  const bool had = opened_ != nullptr;
  opened_ = nullptr;
  if (had || playing_) post(false);
}

void SynthMusic::openSequencer(const std::string& path) {
  // A missing or damaged file opens nothing: the game stays silent until the next track.
  opened_ = ReadWhole(path);
}

void SynthMusic::playFromStart() {
  if (opened_ != nullptr) post(true);
}

bool SynthMusic::isStopped() {
  if (opened_ == nullptr) return false;
  return !playing_ || finishedGeneration_.load(std::memory_order_relaxed) == generation_;
}

MusicActivity SynthMusic::activity() const {
  return MusicActivity{synth_.load() != nullptr, playerRunning_.load(), starts_.load(), loops_.load(), tick_.load()};
}

// --- audio thread -------------------------------------------------------------------

void SynthMusic::Render(void* self, std::uint8_t* stream, int len) {
  static_cast<SynthMusic*>(self)->render(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

void SynthMusic::applyWanted(fluid_synth_t* synth) {
  Wanted w;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (wanted_.generation == appliedGeneration_) return;
    w = wanted_;
  }
  appliedGeneration_ = w.generation;
  if (player_ != nullptr) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  // Nothing of the previous track may sound on, nor its instruments carry over.
  fluid_synth_system_reset(synth);
  lastTick_ = 0;
  everPlayed_ = false;
  tick_ = 0;
  playerRunning_ = false;
  if (!w.playing || w.midi == nullptr) return;
  player_ = new_fluid_player(synth);
  if (player_ == nullptr) return;
  // Looping starts once the track has loaded: a player told to loop a file it cannot
  // load would try it again and again within one render.
  fluid_player_set_loop(player_, 0);
  looping_ = false;
  fluid_player_add_mem(player_, w.midi->data(), w.midi->size());
  fluid_player_play(player_);
  loops_ = 0;
  ++starts_;
  playerRunning_ = true;
}

void SynthMusic::render(std::int16_t* out, int frames) {
  fluid_synth_t* synth = synth_.load(std::memory_order_acquire);
  if (synth == nullptr) {
    std::memset(out, 0, static_cast<std::size_t>(frames) * 4);
    return;
  }
  applyWanted(synth);
  fluid_synth_write_s16(synth, frames, out, 0, 2, out, 1, 2);
  if (player_ == nullptr || !playerRunning_) return;
  if (!looping_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING && fluid_player_get_total_ticks(player_) > 0) {
    fluid_player_set_loop(player_, -1);
    looping_ = true;
  }
  const int tick = fluid_player_get_current_tick(player_);
  if (tick < lastTick_) ++loops_;
  if (tick > 0) everPlayed_ = true;
  lastTick_ = tick;
  tick_ = tick;
  if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
    playerRunning_ = false;
    // Looping is endless, so a track that played and then ended has run out: the status
    // query reports it and the tick restarts it. One that never played (a damaged file)
    // stays silent instead of being retried at every tick.
    if (everPlayed_) finishedGeneration_ = appliedGeneration_;
  }
}

}  // namespace zolga::desktop
