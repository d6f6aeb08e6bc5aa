// SPDX-License-Identifier: GPL-3.0-or-later
// The second-copy lock: in one process, across processes, after a crash, and with the
// real executable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/SingleInstance.h"

extern char** environ;

namespace zolga {
namespace {

using desktop::SingleInstance;
namespace fs = std::filesystem;

class LockFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zolga-lock-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    lockPath = dir + "/zolga.lock";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string dir, lockPath;
};

TEST_F(LockFolder, TheSecondAttemptFindsTheFirstCopyAndTheAnswerStays) {
  SingleInstance first(lockPath);
  EXPECT_FALSE(first.otherCopyRunning());
  EXPECT_FALSE(first.otherCopyRunning()) << "asking again does not find itself";
  {
    SingleInstance second(lockPath);
    EXPECT_TRUE(second.otherCopyRunning());
    EXPECT_TRUE(second.otherCopyRunning());
  }
  SingleInstance third(lockPath);
  EXPECT_TRUE(third.otherCopyRunning()) << "the second copy leaving does not free the first's lock";
}

TEST_F(LockFolder, TheLockGoesWithTheCopyThatHeldIt) {
  {
    SingleInstance first(lockPath);
    ASSERT_FALSE(first.otherCopyRunning());
  }
  SingleInstance next(lockPath);
  EXPECT_FALSE(next.otherCopyRunning());
}

TEST_F(LockFolder, ALockLeftByACrashedCopyDoesNotBlock) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstance held(lockPath);
    const char answer = held.otherCopyRunning() ? 'n' : 'y';
    if (write(ready[1], &answer, 1) != 1) _exit(2);
    for (;;) pause();
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  {
    SingleInstance whileAlive(lockPath);
    EXPECT_TRUE(whileAlive.otherCopyRunning());
  }
  kill(child, SIGKILL);  // no clean-up: the lock file stays behind
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(fs::exists(lockPath));
  SingleInstance after(lockPath);
  EXPECT_FALSE(after.otherCopyRunning());
  close(ready[0]);
  close(ready[1]);
}

TEST_F(LockFolder, ALockThatCannotBeMadeDoesNotKeepTheGameFromStarting) {
  SingleInstance nowhere(dir + "/no/such/folder/zolga.lock");
  EXPECT_FALSE(nowhere.otherCopyRunning());
}

TEST(LockPath, LiesInTheUsersRuntimeFolder) {
  const char* old = getenv("XDG_RUNTIME_DIR");
  const std::string saved = old ? old : "";
  setenv("XDG_RUNTIME_DIR", "/tmp", 1);
  EXPECT_EQ(SingleInstance::DefaultLockPath(), "/tmp/zolga.lock");
  unsetenv("XDG_RUNTIME_DIR");
  const std::string fallback = SingleInstance::DefaultLockPath();
  EXPECT_NE(fallback.find("zolga-" + std::to_string(getuid()) + ".lock"), std::string::npos) << fallback;
  if (old) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
}

// The real game, started as the user starts it.
class Launches : public LockFolder {
 protected:
  pid_t Launch(const std::string& outputFile) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + dir,
                                    "HOME=" + dir};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string exe = ZOLGA_EXECUTABLE;
    char* argv[] = {exe.data(), nullptr};
    pid_t pid = -1;
    const int r = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : -1;
  }
  // True once process `pid` holds a whole-file lock on the lock file (read from the kernel).
  bool HoldsLock(pid_t pid) {
    struct stat st {};
    if (stat(lockPath.c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    while (std::getline(locks, line)) {
      std::istringstream in(line);
      std::string n, kind, mode, rw, p, dev;
      in >> n >> kind >> mode >> rw >> p >> dev;
      if (kind == "FLOCK" && p == std::to_string(pid) && (dev + " ").find(inode) != std::string::npos) return true;
    }
    return false;
  }
  // Waits up to `limit` for the process to end; its exit code, or -1 while it runs.
  int ExitWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    return -1;
  }
  void Kill(pid_t pid) {
    kill(pid, SIGKILL);
    int status;
    waitpid(pid, &status, 0);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(Launches, ASecondLaunchEndsAtOnceSilentlyAndAfterACrashTheNextOneRuns) {
  const pid_t first = Launch(dir + "/first.out");
  ASSERT_GT(first, 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!HoldsLock(first) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(HoldsLock(first));

  const pid_t second = Launch(dir + "/second.out");
  ASSERT_GT(second, 0);
  EXPECT_EQ(ExitWithin(second, std::chrono::seconds(20)), 0);
  EXPECT_EQ(Read(dir + "/second.out"), "") << "not a word";
  EXPECT_EQ(ExitWithin(first, std::chrono::milliseconds(0)), -1) << "the first copy is undisturbed";
  EXPECT_TRUE(HoldsLock(first));

  Kill(first);  // a crash: the lock file stays behind
  ASSERT_TRUE(fs::exists(lockPath));
  const pid_t third = Launch(dir + "/third.out");
  ASSERT_GT(third, 0);
  const auto until3 = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!HoldsLock(third) && ExitWithin(third, std::chrono::milliseconds(10)) == -1 &&
         std::chrono::steady_clock::now() < until3) {
  }
  EXPECT_TRUE(HoldsLock(third)) << "the next launch runs";
  Kill(third);
}

}  // namespace
}  // namespace zolga
