// SPDX-License-Identifier: GPL-3.0-or-later
// The lock of one game per data folder: in one process, across processes, after a crash,
// whatever stands in the lock file's place, and with the real executable.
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

#include "Launch.h"
#include "XSession.h"
#include "app/SingleInstance.h"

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

// How many of this process's descriptors are open on the file at `path`.
int OpenOn(const std::string& path) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return -1;
  int open = 0;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    struct stat st {};
    if (stat(e.path().c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino) ++open;
  }
  return open;
}

TEST_F(LockFolder, TheSecondAttemptFindsTheFirstCopyAndTheAnswerStays) {
  SingleInstance first(lockPath);
  EXPECT_FALSE(first.otherCopyRunning());
  EXPECT_FALSE(first.otherCopyRunning()) << "asking again does not find itself";
  EXPECT_EQ(OpenOn(lockPath), 1) << "the lock held";
  {
    SingleInstance second(lockPath);
    EXPECT_TRUE(second.otherCopyRunning());
    EXPECT_TRUE(second.otherCopyRunning());
    EXPECT_EQ(OpenOn(lockPath), 1) << "the copy that found another keeps nothing open";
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

TEST_F(LockFolder, TheFolderIsMadeAndTheFileIsPrivate) {
  const std::string nested = dir + "/data/zolga/zolga.lock";
  SingleInstance lock(nested);
  EXPECT_EQ(lock.take(), SingleInstance::State::Held);
  EXPECT_EQ(fs::status(dir + "/data/zolga").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // One of the user's own left readable by others is made private again.
  std::ofstream(lockPath) << "";
  fs::permissions(lockPath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  SingleInstance again(lockPath);
  EXPECT_EQ(again.take(), SingleInstance::State::Held);
  EXPECT_EQ(fs::status(lockPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// What may stand where the lock file goes, and is not the user's to lock.
struct Refusal {
  const char* what;
  void (*make)(const std::string& dir, const std::string& lockPath);
  const char* said;  // part of the plain words, empty when the system's own words tell it
  bool needsRoot;    // only root can make it; only someone else can be stopped by it
  bool notAsRoot;
};

TEST_F(LockFolder, ALockThatCannotBeTakenIsRefusedInPlainWordsAndTouchesNothing) {
  const bool root = geteuid() == 0;
  const Refusal cases[] = {
      {"a link to a file elsewhere",
       [](const std::string& d, const std::string& l) { fs::create_symlink(d + "/elsewhere", l); },
       "シンボリックリンク", false, false},
      {"a link to the password file",
       [](const std::string&, const std::string& l) { fs::create_symlink("/etc/passwd", l); }, "シンボリックリンク",
       false, false},
      {"a named pipe", [](const std::string&, const std::string& l) { ASSERT_EQ(mkfifo(l.c_str(), 0600), 0); },
       "普通のファイルではありません", false, false},
      {"a folder", [](const std::string&, const std::string& l) { fs::create_directory(l); }, "", false, false},
      {"another user's file",
       [](const std::string&, const std::string& l) {
         std::ofstream(l) << "";
         ASSERT_EQ(chown(l.c_str(), 65534, 65534), 0);
       },
       "ほかのユーザーのファイル", true, false},
      {"a file the user may not write",
       [](const std::string&, const std::string& l) {
         std::ofstream(l) << "";
         fs::permissions(l, fs::perms::owner_read);
       },
       "", false, true},
      {"a folder the user may not write",
       [](const std::string& d, const std::string&) {
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
       },
       "", false, true},
      // Its mode would be made private, and the other name's file is the user's.
      {"a second name of a file elsewhere",
       [](const std::string& d, const std::string& l) {
         std::ofstream(d + "/notes.txt") << "mine";
         fs::permissions(d + "/notes.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
         fs::create_hard_link(d + "/notes.txt", l);
       },
       "リンク", false, false},
      {"a file where the folder goes",
       [](const std::string& d, const std::string&) {
         fs::remove_all(d);
         std::ofstream(d) << "";
       },
       "フォルダー", false, false},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    if ((c.needsRoot && !root) || (c.notAsRoot && root)) continue;
    c.make(dir, lockPath);
    struct stat before {};
    const bool there = lstat(lockPath.c_str(), &before) == 0;
    {
      SingleInstance lock(lockPath);
      EXPECT_EQ(lock.take(), SingleInstance::State::Refused);
      EXPECT_EQ(lock.take(), SingleInstance::State::Refused) << "the answer stays";
      EXPECT_FALSE(lock.otherCopyRunning());
      EXPECT_FALSE(lock.problem().empty());
      EXPECT_NE(lock.problem().find(c.said), std::string::npos) << lock.problem();
    }
    EXPECT_FALSE(fs::exists(dir + "/elsewhere")) << "nothing made through a link";
    struct stat after {};
    if (there) {
      ASSERT_EQ(lstat(lockPath.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode) << "the mode is left as it was";
    }
    if (fs::is_regular_file(dir)) fs::remove(dir);
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
    fs::create_directory(dir);
  }
}

TEST(LockPath, LiesInTheDataFolderWhateverTheRuntimeFolder) {
  const char* oldData = getenv("XDG_DATA_HOME");
  const std::string savedData = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  for (const char* runtime : {"/run/user/1", "/tmp", "", "relative"}) {
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    EXPECT_EQ(SingleInstance::DefaultLockPath(), "/x/data/zolga/zolga.lock") << runtime;
  }
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(SingleInstance::DefaultLockPath(), "/x/data/zolga/zolga.lock");
  setenv("XDG_DATA_HOME", "data", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(SingleInstance::DefaultLockPath(), "/h/.local/share/zolga/zolga.lock") << "a relative value is ignored";
  if (oldData) {
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

// The real game, started as the user starts it, on a data folder of the test's own.
class Launches : public LockFolder {
 protected:
  void SetUp() override {
    LockFolder::SetUp();
    lockPath = dir + "/data/zolga/zolga.lock";
  }
  void TearDown() override {
    launched.endAll();
    LockFolder::TearDown();
  }
  // A copy with a runtime folder of its own, as another login or a sandbox gives it.
  pid_t Launch(const std::string& name, const std::string& display = "") {
    const std::string runtime = dir + "/run-" + name;
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + runtime, "HOME=" + dir,
                                    "XDG_DATA_HOME=" + dir + "/data", "XDG_CONFIG_HOME=" + dir + "/config"};
    env.push_back(display.empty() ? "QT_QPA_PLATFORM=offscreen" : "QT_QPA_PLATFORM=xcb");
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    // Under X11 the system libraries keep caches to the end, which a sanitizer build would
    // count as the game's leaks.
    if (!display.empty()) env.push_back("LSAN_OPTIONS=suppressions=" ZOLGA_LSAN_SUPPRESSIONS);
    return launched(test::Launch(env, {}, Output(name)));
  }
  std::string Output(const std::string& name) const { return dir + "/" + name + ".out"; }
  test::Launched launched;
};

TEST_F(Launches, ASecondCopyOnTheSameDataFolderSaysSoAndEnds) {
  if (!test::XSession::Installed())
    GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
  test::XSession x;
  ASSERT_TRUE(x.Start()) << "no Xvfb display could be started";
  const pid_t first = Launch("first");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(test::WaitForLock(first, lockPath)) << test::ReadFile(Output("first"));

  const pid_t second = Launch("second", x.display());
  ASSERT_GT(second, 0);
  // Its box is the only window it shows; Return closes it. (xdotool may fail on the
  // window it closed: the copy's end is what counts.)
  int code = -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (code == -1 && std::chrono::steady_clock::now() < until) {
    test::Run({"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(second), "--name",
               ".", "windowfocus", "%1", "key", "Return"},
              {"DISPLAY=" + x.display()});
    code = test::ExitWithin(second, std::chrono::seconds(2));
  }
  EXPECT_EQ(code, 0);
  const std::string said = test::ReadFile(Output("second"));
  EXPECT_NE(said.find("zolga: already running (another copy holds " + lockPath + ")\n"), std::string::npos) << said;
  EXPECT_EQ(test::ExitWithin(first, std::chrono::milliseconds(0)), -1) << "the first copy is undisturbed";
  EXPECT_TRUE(test::HoldsLock(first, lockPath));
  test::Kill(first);
}

TEST_F(Launches, ALockLeftByACrashDoesNotStopTheNextCopy) {
  const pid_t first = Launch("first");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(test::WaitForLock(first, lockPath));
  test::Kill(first);  // a crash: the lock file stays behind
  ASSERT_TRUE(fs::exists(lockPath));
  const pid_t next = Launch("next");
  ASSERT_GT(next, 0);
  EXPECT_TRUE(test::WaitForLock(next, lockPath)) << "the next launch runs";
  test::Kill(next);
}

}  // namespace
}  // namespace zolga
