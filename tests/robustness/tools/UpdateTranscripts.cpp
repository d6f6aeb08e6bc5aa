// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the committed transcripts anew into the folder given, after a change of the
// game's behaviour that is meant: `cmake --build <build> --target update-transcripts`.
#include <cstdio>
#include <fstream>

#include "robustness/Replays.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of the transcripts>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const zolga::test::Replay& r : zolga::test::kReplays) {
    const std::filesystem::path path = folder / (std::string(r.name) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << zolga::test::Play(r);
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
