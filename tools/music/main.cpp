// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fifteen music tracks and the turn effect into the folder given as the
// only argument (the game's assets/ folder). Same program, same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "midi_file.h"
#include "score.h"
#include "tracks.h"
#include "turn_chime.h"
#include "wav_file.h"

namespace {

// Composes each entry of kTracks into a Score, turns that into MIDI bytes through toMidi and
// encodeMidi, and saves them under the entry's file name. The turn chime is synthesised and
// written last, as a one-channel WAV. Errors travel as exceptions from any of these steps to the
// one catch in main, so the run stops at the first failure and the files already written stay in
// place.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Checking once after the write also covers a failed open, because such a stream stays in its
  // failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const music::TrackEntry& track : music::kTracks) {
      const music::Score score = track.compose();
      writeFile(folder / std::string(track.fileName), music::encodeMidi(music::toMidi(score)));
      std::printf("%s  %-28s %6.1f s\n", std::string(track.fileName).c_str(), score.title().c_str(), score.seconds());
    }
    writeFile(folder / "Sn01.Dat", music::encodeWav(music::synthesiseTurnChime(), music::kChimeSampleRate, 1));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "music generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
