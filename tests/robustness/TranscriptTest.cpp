// SPDX-License-Identifier: GPL-3.0-or-later
// Replays of seeded games with a scripted user: the state's hash at every month end is
// compared with a committed transcript, so any change of behaviour shows as the first
// month that differs. A change that is meant is written with the update-transcripts
// target, never by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "robustness/Replays.h"

namespace zolga {
namespace {

using test::Play;
using test::Replay;

// Whether `line` is a month line: a date ("1560-4") and a hash in hexadecimal, a blank between.
bool IsMonthLine(const std::string& line) {
  const auto digits = [](std::string_view s, const char* set) {
    return !s.empty() && s.find_first_not_of(set) == std::string_view::npos;
  };
  const std::size_t blank = line.find(' ');
  const std::size_t dash = line.find('-');
  if (blank == std::string::npos || dash == std::string::npos || dash > blank) return false;
  const std::string_view l(line);
  return digits(l.substr(0, dash), "0123456789") && digits(l.substr(dash + 1, blank - dash - 1), "0123456789") &&
         digits(l.substr(blank + 1), "0123456789abcdef");
}

// The month lines of a transcript: a date and a hash each.
int MonthLines(const std::string& transcript) {
  std::istringstream in(transcript);
  int months = 0;
  for (std::string line; std::getline(in, line);) months += IsMonthLine(line) ? 1 : 0;
  return months;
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
  for (const Replay& r : test::kReplays) {
    SCOPED_TRACE(r.name);
    const std::string got = Play(r);
    // Every month was played: a game stalled on its way shows here, even in a transcript
    // written from the stalled game.
    EXPECT_EQ(MonthLines(got), r.months);
    const std::string path = std::string(ZOLGA_GOLDEN_DIR) + "/" + r.name + ".txt";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing transcript " << path << " (the update-transcripts target writes it)";
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(MonthLines(want.str()), r.months);
    EXPECT_EQ(FirstDifference(want.str(), got), "");
  }
}

TEST(Transcript, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
  const Replay r{"twice", 1, 0, 2, 5, 60};
  const std::string first = Play(r);
  EXPECT_EQ(MonthLines(first), 60) << first;
  EXPECT_EQ(Play(r), first);
  Replay other = r;
  other.seed = 6;
  const std::string second = Play(other);
  EXPECT_EQ(MonthLines(second), 60) << second;
  EXPECT_NE(second, first);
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
