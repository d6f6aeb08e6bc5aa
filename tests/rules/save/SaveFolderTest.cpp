// SPDX-License-Identifier: GPL-3.0-or-later
// The user's save folder as the game meets it: made on the first save, and every way it
// can fail to be a folder the game may write or read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "save/SaveFormat.h"
#include "SlotsFixture.h"

namespace zolga {
namespace {

using test::ExpectSameSavedPart;
using test::fs::perms;
using test::Listing;
using test::Mode;
using test::ReadAll;
using test::SaveFolder;
using test::Slots;
using test::WriteAll;
using Path = test::fs::path;

constexpr perms kPrivateFolder = perms::owner_all;
constexpr perms kPrivateFile = perms::owner_read | perms::owner_write;

TEST_F(Slots, TheFirstSaveMakesThePrivateFolderAndAnyAboveIt) {
  // A fresh home has no ~/.local/share yet either.
  const Path share = folder.path() / ".local" / "share";
  t.platform.saves = (share / "zolga").string();
  Save(0);
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
  EXPECT_EQ(ReadAll(share / "zolga" / "SaveData1.Dat"), WriteSave(g.s));
  EXPECT_EQ(Mode(share / "zolga" / "SaveData1.Dat"), kPrivateFile);
  for (const Path& made : {folder.path() / ".local", share, share / "zolga"}) EXPECT_EQ(Mode(made), kPrivateFolder) << made;
  EXPECT_EQ(Listing(share / "zolga"), "SaveData1.Dat SaveData1.history");
}

TEST_F(Slots, AnExistingFolderKeepsItsPermissions) {
  const perms shared = perms::owner_all | perms::group_read | perms::group_exec;
  test::fs::permissions(folder.path(), shared);
  Save(2);
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
  EXPECT_EQ(Mode(folder.path()), shared);
}

struct Blocked {
  const char* what;
  // Lays out the obstacle in `home`; the save folder to give the game, or "" when this
  // file system or user cannot have this obstacle.
  std::function<std::string(const Path& home)> setUp;
  const char* untouched;  // below `home`, a file whose text must still be "mine"
};

// Whatever stands in the way, the player is told, nothing on disk changes and the turn
// goes on.
TEST_F(Slots, ASaveThatCannotReachItsFolderIsReportedAndTheTurnGoesOn) {
  const Blocked cases[] = {
      {"a file where the folder should be",
       [](const Path& home) {
         WriteAll(home / "zolga", "mine");
         return (home / "zolga").string();
       },
       "zolga"},
      {"a file where a folder above it should be",
       [](const Path& home) {
         WriteAll(home / "share", "mine");
         return (home / "share" / "zolga").string();
       },
       "share"},
      {"a folder that refuses new files",
       [](const Path& home) {
         test::fs::create_directory(home / "zolga");
         WriteAll(home / "zolga" / "SaveData1.Dat", "mine");
         return SaveFolder::MakeUnwritableAt(home / "zolga") ? (home / "zolga").string() : "";
       },
       "zolga/SaveData1.Dat"},
  };
  for (const Blocked& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder home;
    t.platform.saves = c.setUp(home.path());
    if (t.platform.saves.empty()) {
      ADD_FAILURE() << "this file system cannot refuse new files to this user";
      continue;
    }
    const GameState before = g.s;
    Save(0);
    EXPECT_EQ(t.box.shown.back(), "ゲームデータを記録できませんでした");
    EXPECT_TRUE(Shown(fraKUNI));
    EXPECT_EQ(g.s.phase, phase::Command);
    ExpectSameSavedPart(g.s, before);
    SaveFolder::MakeWritableAt(home.path() / "zolga");
    EXPECT_EQ(ReadAll(home.path() / c.untouched), "mine");
    if (test::fs::is_directory(home.path() / "zolga")) {
      EXPECT_EQ(Listing(home.path() / "zolga"), "SaveData1.Dat") << "no temporary file left";
    }
  }
}

// A folder that cannot be read gives the load failure message and leaves the title as it was.
TEST_F(Slots, ALoadFromAFolderThatCannotBeReadChangesNothing) {
  const std::string good = WriteSave(g.s);
  const Blocked cases[] = {
      {"a file where the folder should be",
       [&](const Path& home) {
         WriteAll(home / "zolga", good);
         return (home / "zolga").string();
       },
       ""},
      {"a folder where the slot should be",
       [](const Path& home) {
         test::fs::create_directories(home / "zolga" / "SaveData1.Dat");
         return (home / "zolga").string();
       },
       ""},
      {"a pipe where the slot should be (it must not hang the game)",
       [](const Path& home) {
         test::fs::create_directory(home / "zolga");
         mkfifo((home / "zolga" / "SaveData1.Dat").c_str(), 0600);
         return (home / "zolga").string();
       },
       ""},
      {"a link where the slot should be, to a good save elsewhere",
       [&](const Path& home) {
         test::fs::create_directory(home / "zolga");
         WriteAll(home / "elsewhere.Dat", good);
         test::fs::create_symlink(home / "elsewhere.Dat", home / "zolga" / "SaveData1.Dat");
         return (home / "zolga").string();
       },
       ""},
  };
  for (const Blocked& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder home;
    test::ExpectRefusedLoad(c.setUp(home.path()));
  }
}

TEST_F(Slots, ALoadFromAFolderItsOwnerMayNotReadChangesNothing) {
  SaveFolder home;
  const Path saves = home.path() / "zolga";
  test::fs::create_directory(saves);
  WriteAll(saves / "SaveData1.Dat", WriteSave(g.s));
  test::fs::permissions(saves, perms::none);
  if (access(saves.c_str(), R_OK | X_OK) == 0) {
    SaveFolder::MakeWritableAt(saves);
    GTEST_SKIP() << "permissions do not stop this user (root reads any folder), so the folder is no obstacle here";
  }
  test::ExpectRefusedLoad(saves.string());
  SaveFolder::MakeWritableAt(saves);
}

}  // namespace
}  // namespace zolga
