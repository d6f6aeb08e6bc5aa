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

    const std::string left = ReadAll(AutosavePath(folder.string()));
    ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round << ": a torn autosave of "
                                                            << left.size() << " bytes";
    // A write killed between naming its file and the rename leaves that file (the
    // start-up sweeps it away), of the game's hidden temporary name; nothing else.
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name == "Autosave.Dat" || name == "Autosave.history") continue;
      EXPECT_TRUE(name.starts_with(".zolga-temp.")) << name;
      fs::remove(e.path());
    }
  }
  EXPECT_GT(killedMidWrite, 0) << "no kill came in the middle of a write, so the test showed nothing";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zolga
