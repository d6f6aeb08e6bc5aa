// SPDX-License-Identifier: GPL-3.0-or-later
// The real game's start-up: without a display, after a save cut short, and with base
// folders that the rules say to ignore.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Launch.h"
#include "rules/save/SaveFolder.h"
#include "save/SlotFiles.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class LaunchedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zolga-start-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::create_directory(dir + "/run");
    fs::permissions(dir + "/run", fs::perms::owner_all);
  }
  void TearDown() override {
    launched.endAll();
    fs::remove_all(dir);
  }
  std::vector<std::string> Env(std::vector<std::string> more) const {
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "HOME=" + dir, "XDG_RUNTIME_DIR=" + dir + "/run"};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }
  std::string dir;
  test::Launched launched;
};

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
    const pid_t pid = launched(test::Launch(Env(c.env), c.args, out));
    ASSERT_GT(pid, 0);
    const int code = test::ExitWithin(pid, 60s);
    EXPECT_EQ(code, c.code) << "134 is an abort";
    const std::string said = test::ReadFile(out);
    std::string expected = c.said;
    const std::string ellipsis = "…";
    if (expected.size() > ellipsis.size() && expected.ends_with(ellipsis)) {
      expected.resize(expected.size() - ellipsis.size());
      EXPECT_EQ(said.rfind(expected, 0), 0u) << said;
    } else {
      EXPECT_EQ(said, expected);
    }
  }
}

// A copy of the game killed while it saved, as often as it takes to leave its temporary
// file behind.
fs::path KillDuringASave(const fs::path& folder) {
  const std::string text(200000, 'x');
  for (int attempt = 0; attempt < 500; ++attempt) {
    const pid_t saver = fork();
    if (saver == 0) {
      for (;;) WriteSlotFile(SlotPath(folder.string(), 1), text);
    }
    // Kill it as soon as its temporary file is there.
    fs::path stray;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (stray.empty() && std::chrono::steady_clock::now() < end)
      for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("SaveData2.Dat.")) stray = e.path();
    test::Kill(saver);
    if (!stray.empty() && fs::exists(stray)) return stray;
  }
  return {};
}

TEST_F(LaunchedGame, WhatASaveCutShortLeftIsGoneAfterTheNextStart) {
  const fs::path saves = fs::path(dir) / "data" / "zolga";
  ASSERT_TRUE(MakeSlotFolder(saves.string()));
  const fs::path stray = KillDuringASave(saves);
  ASSERT_FALSE(stray.empty()) << "no kill left a temporary file";
  // The game's pattern for any of its files, and names it must not take for its own.
  std::vector<fs::path> strays = {stray};
  for (const char* name : {"Autosave.Dat.Q1w2E3", "SaveData1.Dat.abcdef", "SaveData2.history.Zx9Yw8"}) {
    strays.push_back(saves / name);
    test::WriteFileForTest(strays.back(), "x");
  }
  for (const char* name :
       {"SaveData1.Dat", "SaveData1.Dat.bak", "SaveData1.Dat.tmp", "notes.txt.abcdef", "x.Dat.a-b_cd"})
    test::WriteFileForTest(saves / name, "kept");
  fs::create_symlink("/etc/passwd", saves / "SaveData3.Dat.Link00");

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
  test::Kill(game);
  // The saver may have finished a save or two before it was caught at one.
  std::string names = test::Listing(saves);
  if (const std::size_t at = names.find("SaveData2.Dat "); at != std::string::npos) names.erase(at, 14);
  EXPECT_EQ(names,
            "SaveData1.Dat SaveData1.Dat.bak SaveData1.Dat.tmp SaveData3.Dat.Link00 notes.txt.abcdef x.Dat.a-b_cd "
            "zolga.lock");
  EXPECT_TRUE(fs::is_symlink(saves / "SaveData3.Dat.Link00"));
}

TEST_F(LaunchedGame, RelativeBaseFoldersWriteNothingIntoTheWorkingFolder) {
  const std::string here = dir + "/here";
  fs::create_directory(here);
  const pid_t game = launched(
      test::Launch({"SDL_AUDIODRIVER=dummy", "QT_QPA_PLATFORM=offscreen", "HOME=" + dir, "XDG_DATA_HOME=data",
                    "XDG_CONFIG_HOME=config", "XDG_CACHE_HOME=cache", "XDG_STATE_HOME=state", "XDG_RUNTIME_DIR=run"},
                   {}, dir + "/out", here));
  ASSERT_GT(game, 0);
  const std::string lock = dir + "/.local/share/zolga/zolga.lock";
  EXPECT_TRUE(test::WaitForLock(game, lock)) << "the lock follows HOME: " << test::ReadFile(dir + "/out");
  test::Kill(game);
  EXPECT_EQ(test::Listing(here), "");
}

}  // namespace
}  // namespace zolga
