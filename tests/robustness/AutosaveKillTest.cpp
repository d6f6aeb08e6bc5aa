// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it writes the autosave, the older ones moving one
// place back first, loses no autosave that was whole and tears none: a child process
// writes autosaves one after another and is killed at a random moment, again and again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/Scenarios.h"
#include "save/Autosave.h"
#include "save/AutosaveFiles.h"
#include "save/SaveFormat.h"
#include "save/SlotFiles.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The n-th autosave the writers make: two games whose saves differ in many lines, so that
// a torn mix of them shows, each turn a month on from the last, its number in the gold.
GameState Version(long n) {
  GameState s;
  SetUpScenario(s, n % 2 == 0 ? 0 : 3);
  s.playerForce = s.country(0).owner;
  s.month = static_cast<int>(n % 12);
  s.country(0).gold = static_cast<int>(n);
  return s;
}

// Writes autosaves `first`, `first` + 1, ... until killed; tells `ready` once the first is down.
[[noreturn]] void WriteForever(const std::string& folder, long first, int ready) {
  test::TestGame t;
  t.platform.saves = folder;
  for (long n = first;; ++n) {
    t.g.s = Version(n);
    if (!WriteAutosave(t.g)) _exit(2);
    if (n == first && write(ready, "w", 1) != 1) _exit(3);
  }
}

// True while `pid` has a file open in `folder`: it is writing the autosave or its history.
bool WritingIn(pid_t pid, const fs::path& folder) {
  const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fds, ec)) {
    const fs::path target = fs::read_symlink(e.path(), ec);
    if (!ec && target.parent_path() == folder && fs::is_regular_file(e.path(), ec)) return true;
  }
  return false;
}

TEST(AutosaveKilled, LosesNoWholeAutosaveAndTearsNone) {
  std::string pattern = (fs::temp_directory_path() / "zolga-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int killedMidWrite = 0, killedMidMove = 0;
  long next = 0;  // the number the next writer starts at: one past the newest whole autosave
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      WriteForever(folder.string(), next, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    // Stopped first, so that what it has open shows whether the kill comes mid-write.
    kill(child, SIGSTOP);
    int stopped = 0;
    ASSERT_EQ(waitpid(child, &stopped, WUNTRACED), child);
    killedMidWrite += WritingIn(child, folder) ? 1 : 0;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the writer failed before its first autosave, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    // Each place holds a whole autosave or nothing; newest first, they are the last ones
    // written, one after another, with at most the one being made room for missing.
    std::vector<long> held;
    for (int age = 0; age < kAutosaveCount; ++age) {
      const std::string path = AutosavePathAt(folder.string(), age);
      if (!fs::exists(path)) continue;
      const std::string left = ReadAll(path);
      GameState s;
      ASSERT_TRUE(ParseSave(left, s)) << "round " << round << ": a torn autosave of " << left.size() << " bytes";
      const long n = s.country(0).gold;
      ASSERT_EQ(left, WriteSave(Version(n))) << "round " << round << ", place " << age;
      held.push_back(n);
    }
    ASSERT_FALSE(held.empty()) << "round " << round;
    const long newest = held.front();
    ASSERT_GE(newest, next - 1) << "round " << round << ": a whole autosave was lost";
    for (std::size_t i = 1; i < held.size(); ++i)
      ASSERT_EQ(held[i], held[i - 1] - 1) << "round " << round << ": an autosave between was lost";
    const long wanted = std::min<long>(newest + 1, kAutosaveCount);
    ASSERT_GE(static_cast<long>(held.size()), std::min<long>(wanted, kAutosaveCount - 1)) << "round " << round;
    killedMidMove += static_cast<long>(held.size()) < wanted ? 1 : 0;
    next = newest + 1;

    // A write killed between naming its file and the rename leaves that file (the
    // start-up sweeps it away), of the game's hidden temporary name; nothing else.
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      bool kept = false;
      for (int age = 0; age < kAutosaveCount; ++age) {
        const std::string place = fs::path(AutosavePathAt(folder.string(), age)).filename().string();
        kept = kept || name == place || name == place.substr(0, place.size() - 4) + ".history";
      }
      if (kept) continue;
      EXPECT_TRUE(name.starts_with(".zolga-temp.")) << name;
      fs::remove(e.path());
    }
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill came in the middle of a write, so the test showed nothing";
  EXPECT_GT(killedMidMove, 0) << "no kill came while the autosaves were moved back, so the test showed nothing";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zolga
