// SPDX-License-Identifier: GPL-3.0-or-later
// Replays of seeded games with a scripted user: the state's hash at every month end is
// compared with a committed transcript, so any change of behaviour shows as the first
// month that differs. ZOLGA_UPDATE_GOLDEN=1 writes the transcripts anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/Phases.h"
#include "save/SaveFormat.h"
#include "support/Drive.h"
#include "support/ScriptedUser.h"

namespace zolga {
namespace {

// Plays seeded games through a scripted user and checks that they repeat exactly: against
// transcripts on disk, against a second run, and through a save and reload. Play drives one Replay
// in its own game and folder and writes a hash of Fingerprint whenever the month changes.
// FirstDifference then reduces two transcripts to the first line where they part.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  // The bytes must be unsigned: where char is signed, a byte above 127 would be widened with its
  // high bits set and change the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Everything that lasts from one month to the next.
std::string Fingerprint(const GameState& s) {
  std::ostringstream out;
  // The bars keep neighbouring numbers apart: without them 1 then 12 would read the same as 11
  // then 2.
  out << WriteSave(s) << '|' << s.phase << '|' << s.playerDefeated << '|' << s.targetCountry << '|' << s.battleDay;
  return out.str();
}

struct Replay {
  const char* name;
  int scenario, country, level;
  std::uint64_t seed;
  int months;
};

const Replay kReplays[] = {
    {"scenario1_level1", 0, 4, 1, 11, 240},
    {"scenario3_level2", 2, 10, 2, 22, 240},
    {"scenario4_level0", 3, 13, 0, 33, 240},
};

std::string Play(const Replay& r) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zolga-replay-" + std::to_string(::getpid()) + "-" + r.name);
  std::filesystem::create_directories(dir);
  test::TestGame t;
  t.platform.folder = dir.string();
  t.platform.saves = dir.string();
  // Seeded before the game starts, so that draws made while it is set up repeat too.
  t.random.fallback.seed(r.seed);
  test::StartNewGame(t, r.scenario, r.country, r.level);
  test::ScriptedUser user(t);
  std::ostringstream transcript;
  int months = 0, year = t.g.s.year, month = t.g.s.month;
  long steps = 0;
  // The step cap ends a game whose months stop advancing.
  while (months < r.months && steps < 50'000'000 && user.Step()) {
    ++steps;
    if (t.g.s.year != year || t.g.s.month != month) {
      year = t.g.s.year;
      month = t.g.s.month;
      ++months;
      // Months count from 0, hence the + 1. std::hex sticks to the stream, so std::dec must follow
      // or the next year would come out in hex.
      transcript << year << '-' << month + 1 << ' ' << std::hex << Fnv1a(Fingerprint(t.g.s)) << std::dec << '\n';
    }
  }
  transcript << "end " << t.g.s.year << '-' << t.g.s.month + 1 << " phase " << t.g.s.phase << " saves "
             << t.box.shown.size() << '\n';
  std::filesystem::remove_all(dir);
  return transcript.str();
}

std::string FirstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ha = static_cast<bool>(std::getline(a, la));
    const bool hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return {};
    // Comparing ha with hb catches a text that merely ends sooner, even when the other's extra
    // line is empty.
    if (la != lb || ha != hb) return "line " + std::to_string(line) + ": expected '" + la + "', got '" + lb + "'";
  }
}

TEST(Transcript, SeededGamesReplayMonthForMonth) {
  // Only the variable's presence counts, so a value of 0 also rewrites the transcripts and
  // compares nothing.
  const bool update = std::getenv("ZOLGA_UPDATE_GOLDEN") != nullptr;
  for (const Replay& r : kReplays) {
    const std::string got = Play(r);
    const std::string path = std::string(ZOLGA_GOLDEN_DIR) + "/" + r.name + ".txt";
    if (update) {
      std::filesystem::create_directories(ZOLGA_GOLDEN_DIR);
      std::ofstream(path, std::ios::binary) << got;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing transcript " << path << " (run with ZOLGA_UPDATE_GOLDEN=1)";
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(FirstDifference(want.str(), got), "") << r.name;
  }
}

TEST(Transcript, TheSameSeedPlaysTheSameGame) {
  const Replay r{"twice", 1, 0, 2, 5, 60};
  // Both runs use the same folder name, which works because Play removes its folder before it
  // returns.
  EXPECT_EQ(Play(r), Play(r));
}

TEST(Transcript, SaveThenLoadThenSaveGivesTheSameBytes) {
  test::TestGame t;
  t.random.fallback.seed(9);
  test::StartNewGame(t, 0, 4, 1);
  test::ScriptedUser user(t);
  for (int i = 0; i < 200'000; ++i) user.Step();
  const std::string first = WriteSave(t.g.s);
  GameState loaded;
  ASSERT_TRUE(ParseSave(first, loaded));
  EXPECT_EQ(WriteSave(loaded), first);
}

}  // namespace
}  // namespace zolga
