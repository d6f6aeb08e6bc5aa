// SPDX-License-Identifier: GPL-3.0-or-later
// The slot files themselves: a durable replacement that never leaves a half file, and the
// one-time copy of slots from beside the program into the user's folder.
#include <gtest/gtest.h>

#include <string>

#include "save/SlotFiles.h"
#include "SaveFolder.h"

namespace zolga {
namespace {

using test::fs::perms;
using test::Listing;
using test::Mode;
using test::ReadAll;
using test::SaveFolder;
using test::WriteAll;
using Path = test::fs::path;

TEST(SlotPath, TheFolderMayEndInASeparatorOrNot) {
  EXPECT_EQ(SlotPath("/h/zolga", 0), "/h/zolga/SaveData1.Dat");
  EXPECT_EQ(SlotPath("/h/zolga/", 2), "/h/zolga/SaveData3.Dat");
}

TEST(WriteSlotFile, ReplacesTheSlotWithAPrivateFileAndLeavesNothingElse) {
  SaveFolder f;
  WriteAll(f.slot(0), "old");
  test::fs::permissions(f.slot(0), perms::owner_read | perms::owner_write | perms::others_read);
  // Names another writer or an earlier build could have left do not get in the way.
  test::fs::create_symlink("/dev/full", f.path() / "SaveData1.Dat.tmp");
  ASSERT_TRUE(WriteSlotFile(f.slot(0).string(), "new text"));
  EXPECT_EQ(ReadAll(f.slot(0)), "new text");
  EXPECT_EQ(Mode(f.slot(0)), perms::owner_read | perms::owner_write);
  EXPECT_EQ(Listing(f.path()), "SaveData1.Dat SaveData1.Dat.tmp");
  EXPECT_TRUE(test::fs::is_symlink(f.path() / "SaveData1.Dat.tmp"));
}

TEST(WriteSlotFile, AFailureKeepsTheOldSlotAndLeavesNoTemporaryFile) {
  SaveFolder f;
  WriteAll(f.slot(1), "old");
  {
    test::FullDisk full;
    EXPECT_FALSE(WriteSlotFile(f.slot(1).string(), std::string(4000, 'x')));
  }
  EXPECT_EQ(ReadAll(f.slot(1)), "old");
  EXPECT_EQ(Listing(f.path()), "SaveData2.Dat");

  EXPECT_FALSE(WriteSlotFile((f.path() / "missing" / "SaveData1.Dat").string(), "x"));
  EXPECT_EQ(Listing(f.path()), "SaveData2.Dat");
}

TEST(MakeSlotFolder, MakesWhatIsMissingAndRefusesWhatIsNoFolder) {
  SaveFolder f;
  WriteAll(f.path() / "file", "mine");
  EXPECT_TRUE(MakeSlotFolder(f.path().string()));
  EXPECT_TRUE(MakeSlotFolder((f.path() / "a" / "b").string() + "/"));
  EXPECT_EQ(Mode(f.path() / "a"), perms::owner_all);
  EXPECT_EQ(Mode(f.path() / "a" / "b"), perms::owner_all);
  EXPECT_FALSE(MakeSlotFolder((f.path() / "file").string()));
  EXPECT_FALSE(MakeSlotFolder((f.path() / "file" / "zolga").string()));
  EXPECT_FALSE(MakeSlotFolder(""));
  EXPECT_EQ(ReadAll(f.path() / "file"), "mine");
}

// Beside the program and in the user's folder, before and after the copy.
struct Copy {
  const char* what;
  const char* beside[3];  // text of each slot beside the program, nullptr for none
  const char* user[3];    // in the user's folder before
  const char* after[3];   // in the user's folder after
};

TEST(CopyMissingSlots, CopiesOnlyTheSlotsTheUserFolderLacks) {
  const Copy cases[] = {
      {"all three into a folder that does not exist yet", {"a", "b", "c"}, {}, {"a", "b", "c"}},
      {"a slot already there is never replaced", {"a", "b", nullptr}, {"new", nullptr, nullptr}, {"new", "b", nullptr}},
      {"nothing beside the program", {}, {"x", nullptr, nullptr}, {"x", nullptr, nullptr}},
      {"a damaged slot is copied as it is, to be refused on loading", {"\x01\x02", nullptr, nullptr}, {},
       {"\x01\x02", nullptr, nullptr}},
  };
  for (const Copy& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder program, home;
    const Path user = home.path() / "zolga";
    bool userHasAny = false;
    for (int i = 0; i < kSlotCount; ++i) {
      if (c.beside[i] != nullptr) WriteAll(program.slot(i), c.beside[i]);
      if (c.user[i] != nullptr) {
        test::fs::create_directories(user);
        WriteAll(user / program.slot(i).filename(), c.user[i]);
        userHasAny = true;
      }
    }
    const std::string programBefore = Listing(program.path());
    EXPECT_EQ(CopyMissingSlots(program.path().string(), user.string()), 0);
    bool anyAfter = false;
    for (int i = 0; i < kSlotCount; ++i) {
      const Path slot = user / program.slot(i).filename();
      if (c.after[i] == nullptr) {
        EXPECT_FALSE(test::fs::exists(slot)) << i;
        continue;
      }
      anyAfter = true;
      EXPECT_EQ(ReadAll(slot), c.after[i]) << i;
      if (c.beside[i] != nullptr) {
        EXPECT_EQ(ReadAll(program.slot(i)), c.beside[i]) << "the original stays";
      }
    }
    EXPECT_EQ(Listing(program.path()), programBefore);
    // The folder is made only when something is copied into it, and then privately.
    EXPECT_EQ(test::fs::exists(user), anyAfter || userHasAny);
    if (anyAfter && !userHasAny) {
      EXPECT_EQ(Mode(user), perms::owner_all);
    }
  }
}

TEST(CopyMissingSlots, CountsWhatCouldNotBeCopiedAndTouchesNeitherSide) {
  SaveFolder program, home;
  WriteAll(program.slot(0), "a");
  WriteAll(program.slot(2), "c");
  WriteAll(home.path() / "zolga", "a file where the folder should be");
  EXPECT_EQ(CopyMissingSlots(program.path().string(), (home.path() / "zolga").string()), 2);
  EXPECT_EQ(ReadAll(home.path() / "zolga"), "a file where the folder should be");
  EXPECT_EQ(Listing(program.path()), "SaveData1.Dat SaveData3.Dat");
}

}  // namespace
}  // namespace zolga
