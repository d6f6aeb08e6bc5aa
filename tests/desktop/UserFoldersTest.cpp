// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game looks for its files and keeps the user's, by the base directory rules.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/UserFolders.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;
using desktop::GameDataFolder;
using desktop::SaveFolderFrom;

struct Env {
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

TEST(SaveFolder, FollowsXdgDataHomeThenHomeThenTheAccount) {
  const Env cases[] = {
      {"/x/data", "/home/u", "/x/data/zolga/"},
      {"/x/data/", "/home/u", "/x/data/zolga/"},
      {nullptr, "/home/u", "/home/u/.local/share/zolga/"},
      {"", "/home/u/", "/home/u/.local/share/zolga/"},
      // Relative values are ignored, as the rules say.
      {"data", "/home/u", "/home/u/.local/share/zolga/"},
      {nullptr, nullptr, "/acct/.local/share/zolga/"},
      {nullptr, "", "/acct/.local/share/zolga/"},
      {nullptr, "u", "/acct/.local/share/zolga/"},
  };
  for (const Env& e : cases) {
    SCOPED_TRACE(std::string(e.xdgDataHome ? e.xdgDataHome : "(unset)") + " " + (e.home ? e.home : "(unset)"));
    EXPECT_EQ(SaveFolderFrom(e.xdgDataHome, e.home, "/acct"), e.expected);
  }
}

TEST(SaveFolder, ReadsTheEnvironment) {
  setenv("XDG_DATA_HOME", "/somewhere/else", 1);
  EXPECT_EQ(desktop::SaveFolder(), "/somewhere/else/zolga/");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/h", 1);
  EXPECT_EQ(desktop::SaveFolder(), "/h/.local/share/zolga/");
}

TEST(Settings, ADefaultQSettingsLivesInTheConfigFolder) {
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  desktop::NameTheApplication();
  EXPECT_EQ(QSettings().fileName(), QStringLiteral("/somewhere/config/zolga/zolga.conf"));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(ZOLGA_TEST_APP_ID));
}

TEST(GameDataFolder, BesideTheProgramInABuildTreeElseInShareOnceInstalled) {
  char tmpl[] = "/tmp/zolga-prefix-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path prefix = tmpl;
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share" / "zolga");
  EXPECT_EQ(GameDataFolder((prefix / "bin").string() + "/"), (prefix / "share" / "zolga").string() + "/");
  EXPECT_EQ(GameDataFolder((prefix / "bin").string()), (prefix / "share" / "zolga").string() + "/");

  std::ofstream(prefix / "bin" / "map.png") << "a build tree's game folder";
  EXPECT_EQ(GameDataFolder((prefix / "bin").string()), (prefix / "bin").string() + "/");
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace zolga
