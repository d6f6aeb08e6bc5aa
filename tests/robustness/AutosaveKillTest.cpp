// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it writes the autosave leaves the autosave as
// it was before or as it was being written, never torn: a child process writes it
// over and over and is killed at a random moment, again and again.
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

#include "model/Scenarios.h"
#include "save/Autosave.h"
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

// Two games whose saves differ in many lines, so that a torn mix of them shows.
GameState Version(int which) {
  GameState s;
  SetUpScenario(s, which);
  s.playerForce = s.country(0).owner;
  return s;
}

// Writes the two versions in turn until killed; tells `ready` once the first is down.
[[noreturn]] void WriteForever(const std::string& folder, int ready) {
  test::TestGame t;
  t.platform.saves = folder;
  const GameState versions[] = {Version(0), Version(3)};
  for (long n = 0;; ++n) {
    t.g.s = versions[n % 2];
    if (!WriteAutosave(t.g)) _exit(2);
    if (n == 0 && write(ready, "w", 1) != 1) _exit(3);
  }
}

TEST(AutosaveKilled, LeavesTheOldFileOrTheNewOneNeverATornOne) {
  std::string pattern = (fs::temp_directory_path() / "zolga-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const std::string versions[] = {WriteSave(Version(0)), WriteSave(Version(3))};
  ASSERT_NE(versions[0], versions[1]);
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  int killedMidWrite = 0;
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      WriteForever(folder.string(), ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the writer failed before its first autosave, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    const std::string left = ReadAll(AutosavePath(folder.string()));
    ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round << ": a torn autosave of "
                                                            << left.size() << " bytes";
    // The temporary file of a write cut short stays behind (the start-up sweeps such
    // files away); its presence shows the kill came in the middle of a write.
    // The history beside it is written after it, and its own temporary file may stay too.
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name == "Autosave.Dat" || name == "Autosave.history") continue;
      const bool ofTheSave = name.rfind("Autosave.Dat.", 0) == 0;
      EXPECT_TRUE(ofTheSave || name.rfind("Autosave.history.", 0) == 0) << name;
      killedMidWrite += ofTheSave ? 1 : 0;
      fs::remove(e.path());
    }
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill came in the middle of a write, so the test showed nothing";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zolga
