// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded games with a scripted user, written as transcripts: the state's hash at every
// month end, one line a month, then a line of where the game ended. The transcript test
// compares them with the committed ones; the update-transcripts target writes those anew.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "save/SaveFormat.h"
#include "support/Drive.h"
#include "support/ScriptedUser.h"

namespace zolga::test {

inline std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Everything that lasts from one month to the next.
inline std::string Fingerprint(const GameState& s) {
  std::ostringstream out;
  out << WriteSave(s) << '|' << s.phase << '|' << s.playerDefeated << '|' << s.targetCountry << '|' << s.battleDay;
  return out.str();
}

struct Replay {
  const char* name;
  int scenario, country, level;
  std::uint64_t seed;
  int months;
};

// The games whose transcripts are committed.
inline constexpr Replay kReplays[] = {
    {"scenario1_level1", 0, 4, 1, 11, 240},
    {"scenario3_level2", 2, 10, 2, 22, 240},
    {"scenario4_level0", 3, 13, 0, 33, 240},
};

inline std::string Play(const Replay& r) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zolga-replay-" + std::to_string(::getpid()) + "-" + r.name);
  std::filesystem::create_directories(dir);
  TestGame t;
  t.platform.folder = dir.string();
  t.platform.saves = dir.string();
  // The title seeds the generator "from the clock": the replay's seed stands in for it.
  t.random.fallback = SeededRandom([seed = r.seed] { return seed; });
  StartNewGame(t, r.scenario, r.country, r.level);
  ScriptedUser user(t);
  std::ostringstream transcript;
  int months = 0, year = t.g.s.year, month = t.g.s.month;
  long steps = 0;
  while (months < r.months && steps < 50'000'000 && user.Step()) {
    ++steps;
    if (t.g.s.year != year || t.g.s.month != month) {
      year = t.g.s.year;
      month = t.g.s.month;
      ++months;
      transcript << year << '-' << month + 1 << ' ' << std::hex << Fnv1a(Fingerprint(t.g.s)) << std::dec << '\n';
    }
  }
  transcript << "end " << t.g.s.year << '-' << t.g.s.month + 1 << " phase " << t.g.s.phase << " saves "
             << t.box.shown.size() << '\n';
  std::filesystem::remove_all(dir);
  return transcript.str();
}

}  // namespace zolga::test
