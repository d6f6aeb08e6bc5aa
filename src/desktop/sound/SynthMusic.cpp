// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SynthMusic.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zolga::desktop {

namespace {
// Keeps the opened track and a playing flag, and hands the renderer a numbered wish when playback
// has to change. Opening a track only reads and checks its file; playFromStart must follow before
// the renderer hears of it, while stop and close post a wish not to play. The status snapshot
// combines the renderer's and the playback's counters with the last wish's number.
std::uint32_t BigEndian(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  // The cast stops a byte of 0x80 or more from sign-extending over the higher bits: 01 E0 gives
  // 480.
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
    // The check above ensures at + 8 <= size, so this subtraction cannot wrap, whatever length the
    // file claims.
    if (length > b.size() - at - 8) return false;
    // Chunks of other types are stepped over without counting as tracks.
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

constexpr std::array<const char*, 3> kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};
}  // namespace

std::string DefaultSoundFont() {
  for (const char* p : kSoundFonts) {
    std::error_code ec;
    // With the error code passed, a path that cannot be examined counts as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

// --- event thread -------------------------------------------------------------------

void SynthMusic::post(bool playing) {
  playing_ = playing;
  renderer_.want(++generation_, opened_, playing);
}

void SynthMusic::stop() {
  if (playing_) post(false);
}

void SynthMusic::close() {
  const bool had = opened_ != nullptr;
  opened_ = nullptr;
  // Posts even when idle if a track was open, so the renderer's latest wish no longer carries it.
  if (had || playing_) post(false);
}

void SynthMusic::openSequencer(const std::string& path) {
  // A missing or damaged file opens nothing: the game stays silent until the next track.
  opened_ = ReadWhole(path);
}

void SynthMusic::playFromStart() {
  if (opened_ != nullptr) post(true);
}

// With nothing opened this is false, even though nothing plays.
bool SynthMusic::isStopped() { return opened_ != nullptr && !playing_; }

MusicActivity SynthMusic::activity() const {
  const PlaybackState p = playback_.state();
  MusicActivity a;
  a.synthReady = renderer_.synthReady();
  a.playing = p.playing;
  a.track = p.track;
  a.starts = p.starts;
  a.loops = p.loops;
  a.played = p.played;
  a.renderings = renderer_.renderings();
  a.rendered = renderer_.framesRendered();
  a.wishes = generation_;
  a.settled = renderer_.idleAt() == generation_;
  return a;
}

}  // namespace zolga::desktop
