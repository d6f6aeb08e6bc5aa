// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game looks for its files and keeps the user's, by the base directory rules.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/UserFolders.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;
using desktop::GameDataFolder;
using desktop::SaveFolderFrom;

// The tests pin down how the save folder, the settings file and the game's data folder are found
// from environment variables, the account's home and the program's place. Absolute values are
// used, while unset, empty or relative ones fall through to the next source. `SaveFolderFrom` is
// given its inputs as arguments, but the other lookups read the process environment, so the table
// tests on them set it through `ScopedEnv` for one case at a time.
struct Env {
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

TEST(SaveFolder, FollowsXdgDataHomeThenHomeThenTheAccount) {
  // A null pointer stands for an unset variable. A closing slash on the input must make no
  // difference: "/x/data" and "/x/data/" both give "/x/data/zolga/".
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
  // HOME decides only because XDG_DATA_HOME was removed just before.
  setenv("HOME", "/h", 1);
  EXPECT_EQ(desktop::SaveFolder(), "/h/.local/share/zolga/");
}

// Sets the variables of one case for its scope, and puts the old values back after it.
class ScopedEnv {
 public:
  // Each old value is read before the new one is set, and a null value removes the variable. List
  // a name only once: the values go back front to back, so a second entry would restore the first
  // entry's new value last.
  explicit ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = getenv(name);
      // The value is copied because a later `setenv` may invalidate the pointer from `getenv`. The
      // name is kept as a bare pointer and must outlive this object.
      saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
      if (value != nullptr) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
  }
  ~ScopedEnv() {
    for (const Saved& s : saved_) {
      if (s.set) {
        setenv(s.name, s.value.c_str(), 1);
      } else {
        unsetenv(s.name);
      }
    }
  }

 private:
  struct Saved {
    const char* name;
    // Tells a variable that was unset from one that was set but empty, which `value` alone could
    // not.
    bool set;
    std::string value;
  };
  std::vector<Saved> saved_;
};

// Asks the account database and not HOME, so the answer holds while a case has changed HOME.
std::string AccountHome() { return getpwuid(getuid())->pw_dir; }

TEST(Settings, TheFileLiesInTheConfigFolderByTheSameRules) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/somewhere/config", "/h", "/somewhere/config/zolga/zolga.conf"},
      {nullptr, "/h", "/h/.config/zolga/zolga.conf"},
      {"config", "/h", "/h/.config/zolga/zolga.conf"},
      {"", "/h/", "/h/.config/zolga/zolga.conf"},
      // Without a usable HOME the settings follow the account, as the saves do.
      {nullptr, nullptr, AccountHome() + "/.config/zolga/zolga.conf"},
      {nullptr, "home", AccountHome() + "/.config/zolga/zolga.conf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    // Destroyed at the end of each pass, so every case starts from the environment the test began
    // with.
    ScopedEnv env{{"XDG_CONFIG_HOME", c.xdgConfigHome}, {"HOME", c.home}};
    EXPECT_EQ(desktop::SettingsPath(), c.expected);
  }
}

TEST(Settings, TheProgramIsNamedForTheDesktopEntry) {
  desktop::NameTheApplication();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(ZOLGA_TEST_APP_ID));
}

// What the libraries the game uses are left to read.
TEST(BaseDirectoryRules, RelativeOrEmptyFoldersLeaveTheEnvironmentAndHomeFallsBackToTheAccount) {
  struct Case {
    const char* name;
    const char* value;
    const char* after;  // nullptr: unset; "account": the account's home
  };
  // "~/state" counts as relative, since the tilde is expanded by a shell and not by `getenv`.
  const Case cases[] = {
      {"XDG_DATA_HOME", "data", nullptr},       {"XDG_DATA_HOME", "", nullptr},
      {"XDG_DATA_HOME", "/d", "/d"},            {"XDG_CONFIG_HOME", "./config", nullptr},
      {"XDG_CACHE_HOME", "cache", nullptr},     {"XDG_STATE_HOME", "~/state", nullptr},
      {"XDG_RUNTIME_DIR", "run", nullptr},      {"XDG_RUNTIME_DIR", "/run/user/1", "/run/user/1"},
      {"HOME", "home", "account"},              {"HOME", nullptr, "account"},
      {"HOME", "", "account"},                  {"HOME", "/h", "/h"},
  };
  const std::string account = AccountHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + (c.value ? c.value : "(unset)"));
    ScopedEnv env{{c.name, c.value}};
    // Changes the environment itself, so it must run while `env` is alive; the variable under test
    // is then put back whatever was done to it here.
    desktop::FollowBaseDirectoryRules();
    const char* now = getenv(c.name);
    if (c.after == nullptr) {
      EXPECT_EQ(now, nullptr) << now;
    } else {
      // Stops the test before a null pointer would be turned into a string.
      ASSERT_NE(now, nullptr);
      // The word "account" is a marker, replaced here by the home that is only known at run time.
      EXPECT_EQ(std::string(now), std::string(c.after) == "account" ? account : c.after);
    }
  }
}

TEST(GameDataFolder, BesideTheProgramInABuildTreeElseInShareOnceInstalled) {
  // A writable array and not a literal, because `mkdtemp` puts the chosen name over the X's in
  // place.
  char tmpl[] = "/tmp/zolga-prefix-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path prefix = tmpl;
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share" / "zolga");
  EXPECT_EQ(GameDataFolder((prefix / "bin").string() + "/"), (prefix / "share" / "zolga").string() + "/");
  EXPECT_EQ(GameDataFolder((prefix / "bin").string()), (prefix / "share" / "zolga").string() + "/");

  // The temporary stream closes at the end of this statement, so the file exists for the next
  // lookup. The share folder is still there, which shows that the program's own folder wins when
  // it holds `map.png`.
  std::ofstream(prefix / "bin" / "map.png") << "a build tree's game folder";
  EXPECT_EQ(GameDataFolder((prefix / "bin").string()), (prefix / "bin").string() + "/");
  fs::remove_all(prefix);
}

}  // namespace
}  // namespace zolga
