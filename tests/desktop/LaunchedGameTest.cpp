// SPDX-License-Identifier: GPL-3.0-or-later
// The real game's start-up: without a display, after a save cut short, and with base
// folders that the rules say to ignore.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Launch.h"
#include "rules/save/SaveFolder.h"
#include "rules/save/WatchedWrite.h"
#include "save/SlotFiles.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets a folder of its own that serves as the game's HOME, and starts the real program
// in it through `launched`, so that a check failing halfway still ends the game at tear-down. The
// tests judge the game from outside: by its exit code, its output, the lock it holds and the files
// it leaves.
class LaunchedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zolga-start-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::create_directory(dir + "/run");
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(dir + "/run", fs::perms::owner_all);
  }
  void TearDown() override {
    // The games end first, as one still running could write into the folder while it is being
    // removed.
    launched.endAll();
    fs::remove_all(dir);
  }
  // This is nearly the whole environment of the game, so the tester's own DISPLAY or XDG folders
  // do not reach it. `more` is appended, not merged: a name already set here would stand twice.
  std::vector<std::string> Env(std::vector<std::string> more) const {
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "HOME=" + dir, "XDG_RUNTIME_DIR=" + dir + "/run"};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }
  std::string dir;
  test::Launched launched;
};

// One start and how it must end; `env` comes on top of the fixture's. The rows for --version,
// --help and the bad option set no display either, so these must be answered before one is looked
// for.
struct NoDisplay {
  const char* what;
  std::vector<std::string> env;
  std::vector<std::string> args;
  int code;
  const char* said;  // the whole output, or its start when it ends in "…"
};

TEST_F(LaunchedGame, WithoutADisplayTheGameSaysSoInOneLineAndNeverAborts) {
  const NoDisplay cases[] = {
      {"nothing set", {}, {}, 1, "zolga: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)\n"},
      {"the X platform asked for",
       {"QT_QPA_PLATFORM=xcb"},
       {},
       1,
       "zolga: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)\n"},
      {"empty values",
       {"DISPLAY=", "WAYLAND_DISPLAY="},
       {},
       1,
       "zolga: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)\n"},
      // No server listens on this display.
      {"a display that is not there",
       {"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb"},
       {},
       1,
       "zolga: cannot open the display :65000 (QT_QPA_PLATFORM=xcb)\n"},
      {"a display that is not there, by default", {"DISPLAY=:65000"}, {}, 1, "zolga: cannot open the display :65000\n"},
      {"--version", {}, {"--version"}, 0, "zolga …"},
      {"--help", {}, {"--help"}, 0, "Usage: zolga …"},
      {"a bad option", {}, {"--zoom", "0"}, 2, "zolga: --zoom takes …"},
  };
  for (const NoDisplay& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = dir + "/out";
    // Recorded before the check; a failed start's -1 is passed over at tear-down. The output file
    // is the same for each case, as Launch empties it.
    const pid_t pid = launched(test::Launch(Env(c.env), c.args, out));
    ASSERT_GT(pid, 0);
    const int code = test::ExitWithin(pid, 60s);
    // An abort is signal 6, so 128 + 6 = 134; a game still running after the minute gives -1.
    EXPECT_EQ(code, c.code) << "134 is an abort";
    const std::string said = test::ReadFile(out);
    std::string expected = c.said;
    const std::string ellipsis = "…";
    // Sizes are in bytes: "…" takes three in UTF-8, so "zolga …" is cut from 9 to 6 and "zolga "
    // must open the output. A lone "…" would be compared as it stands, since an empty start would
    // match anything.
    if (expected.size() > ellipsis.size() && expected.ends_with(ellipsis)) {
      expected.resize(expected.size() - ellipsis.size());
      EXPECT_EQ(said.rfind(expected, 0), 0u) << said;
    } else {
      EXPECT_EQ(said, expected);
    }
  }
}

// A save killed after its new file was named and before the rename, the one moment a
// save leaves a file behind; the file it left.
fs::path KillDuringASave(const fs::path& folder) {
  test::WriteFileForTest(SlotPath(folder.string(), 1), "old");
  const test::WriteSeen seen = test::WriteWatched(SlotPath(folder.string(), 1), "new", {false, "rename"});
  // An empty path tells the caller that no signal ended the save.
  if (!WIFSIGNALED(seen.status)) return {};
  // The first match is taken, so this must run before a test plants temporary names of its own.
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with(".zolga-temp.")) return e.path();
  return {};
}

TEST_F(LaunchedGame, WhatASaveCutShortLeftIsGoneAfterTheNextStartAndNothingOfTheUsers) {
  const fs::path saves = fs::path(dir) / "data" / "zolga";
  ASSERT_TRUE(MakeSlotFolder(saves.string()));
  const fs::path stray = KillDuringASave(saves);
  ASSERT_FALSE(stray.empty()) << "the killed save left no temporary file";
  // The game's temporary name, and the user's files that look like a save's leftovers.
  std::vector<fs::path> strays = {stray};
  // Six characters after the prefix, like a real leftover. The names to keep each miss in one way:
  // ".zolga-temp.abcde" has five, "SaveData1.Dat.abcdef" another prefix.
  for (const char* name : {".zolga-temp.Q1w2E3", ".zolga-temp.abcdef"}) {
    strays.push_back(saves / name);
    test::WriteFileForTest(strays.back(), "x");
  }
  for (const char* name : {"SaveData1.Dat", "SaveData1.Dat.backup", "SaveData3.Dat.before", "Autosave.history.backup",
                           "My.Dat.2026v1", "SaveData1.Dat.abcdef", ".zolga-temp.abcde"})
    test::WriteFileForTest(saves / name, "kept");
  // The name has the right shape but belongs to a link, which must stay.
  fs::create_symlink("/etc/passwd", saves / ".zolga-temp.Link00");

  const pid_t game =
      launched(test::Launch(Env({"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + dir + "/data"}), {}, dir + "/out"));
  ASSERT_GT(game, 0);
  ASSERT_TRUE(test::WaitForLock(game, (saves / "zolga.lock").string())) << test::ReadFile(dir + "/out");
  // The lock is taken before the strays go: wait for them all.
  const auto anyLeft = [&] {
    return std::any_of(strays.begin(), strays.end(), [](const fs::path& p) { return fs::exists(p); });
  };
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (anyLeft() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
  // SIGKILL leaves the game no tidy exit, so what is gone was removed while it ran.
  test::Kill(game);
  EXPECT_EQ(test::Listing(saves),
            ".zolga-temp.Link00 .zolga-temp.abcde Autosave.history.backup My.Dat.2026v1 SaveData1.Dat "
            "SaveData1.Dat.abcdef SaveData1.Dat.backup SaveData2.Dat SaveData3.Dat.before zolga.lock");
  // Slots count from 0, so slot 1 is SaveData2.Dat.
  EXPECT_EQ(test::ReadFile((saves / "SaveData2.Dat").string()), "old") << "the killed save never took the slot";
  EXPECT_TRUE(fs::is_symlink(saves / ".zolga-temp.Link00"));
}

TEST_F(LaunchedGame, RelativeBaseFoldersWriteNothingIntoTheWorkingFolder) {
  const std::string here = dir + "/here";
  fs::create_directory(here);
  // Env() is not used here, as it would already set XDG_RUNTIME_DIR. The output goes outside
  // `here`, which has to stay empty.
  const pid_t game = launched(
      test::Launch({"SDL_AUDIODRIVER=dummy", "QT_QPA_PLATFORM=offscreen", "HOME=" + dir, "XDG_DATA_HOME=data",
                    "XDG_CONFIG_HOME=config", "XDG_CACHE_HOME=cache", "XDG_STATE_HOME=state", "XDG_RUNTIME_DIR=run"},
                   {}, dir + "/out", here));
  ASSERT_GT(game, 0);
  const std::string lock = dir + "/.local/share/zolga/zolga.lock";
  // The lock also proves that the game got as far as its data folder; one that ended early would
  // leave `here` empty too.
  EXPECT_TRUE(test::WaitForLock(game, lock)) << "the lock follows HOME: " << test::ReadFile(dir + "/out");
  test::Kill(game);
  EXPECT_EQ(test::Listing(here), "");
}

}  // namespace
}  // namespace zolga
