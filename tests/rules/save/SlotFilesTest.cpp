// SPDX-License-Identifier: GPL-3.0-or-later
// The slot files themselves: where they lie, their folder, and the one-time copy of slots
// from beside the program into the user's folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/GameState.h"
#include "model/Scenarios.h"
#include "save/SaveFormat.h"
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

// Slots count from 0 and file names from 1, so slot 2 is SaveData3.Dat. A separator already at the
// folder's end must not be doubled.
TEST(SlotPath, TheFolderMayEndInASeparatorOrNot) {
  EXPECT_EQ(SlotPath("/h/zolga", 0), "/h/zolga/SaveData1.Dat");
  EXPECT_EQ(SlotPath("/h/zolga/", 2), "/h/zolga/SaveData3.Dat");
}

// A folder that already stands counts as success. A plain file in the way, whether as the folder
// itself or as its parent, is a refusal that must leave the file's text alone.
TEST(MakeSlotFolder, MakesWhatIsMissingAndRefusesWhatIsNoFolder) {
  SaveFolder f;
  WriteAll(f.path() / "file", "mine");
  EXPECT_TRUE(MakeSlotFolder(f.path().string()));
  // Two levels are missing here and the path ends in a separator. Both levels are checked for
  // owner-only rights, since a parent made along the way could be left open to others.
  EXPECT_TRUE(MakeSlotFolder((f.path() / "a" / "b").string() + "/"));
  EXPECT_EQ(Mode(f.path() / "a"), perms::owner_all);
  EXPECT_EQ(Mode(f.path() / "a" / "b"), perms::owner_all);
  EXPECT_FALSE(MakeSlotFolder((f.path() / "file").string()));
  EXPECT_FALSE(MakeSlotFolder((f.path() / "file" / "zolga").string()));
  EXPECT_FALSE(MakeSlotFolder(""));
  EXPECT_EQ(ReadAll(f.path() / "file"), "mine");
}

// Saves of three games, told apart by their year.
std::string Save(int year) {
  GameState s;
  SetUpScenario(s, 0);
  // The year is all that differs between two saves, and the same year gives the same text again.
  // The tests rely on this when they compare a whole file with a fresh Save(year).
  s.year = year;
  return WriteSave(s);
}

// Beside the program and in the user's folder, before and after the copy; a slot is
// named by the year of its save.
struct Copy {
  const char* what;
  int beside[3];  // 0 for none
  // A case written as {} fills the array with zeros, that is, no slot at all.
  int user[3];    // in the user's folder before
  int after[3];   // in the user's folder after
};

TEST(CopyMissingSlots, CopiesOnlyTheSlotsTheUserFolderLacks) {
  const Copy cases[] = {
      {"all three into a folder that does not exist yet", {1561, 1562, 1563}, {}, {1561, 1562, 1563}},
      {"a slot already there is never replaced", {1561, 1562, 0}, {1570, 0, 0}, {1570, 1562, 0}},
      {"nothing beside the program", {}, {1570, 0, 0}, {1570, 0, 0}},
  };
  for (const Copy& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder program, home;
    // Only the path is named here. The folder is made below just for cases that start with a slot
    // in it, so that its existence afterwards shows whether the copy made it.
    const Path user = home.path() / "zolga";
    bool userHasAny = false;
    for (int i = 0; i < kSlotCount; ++i) {
      if (c.beside[i] != 0) WriteAll(program.slot(i), Save(c.beside[i]));
      if (c.user[i] != 0) {
        test::fs::create_directories(user);
        WriteAll(user / program.slot(i).filename(), Save(c.user[i]));
        userHasAny = true;
      }
    }
    const std::string programBefore = Listing(program.path());
    // The result counts failures, not copies: it is 0 whether three slots were copied or none.
    EXPECT_EQ(CopyMissingSlots(program.path().string(), user.string()), 0);
    bool anyAfter = false;
    for (int i = 0; i < kSlotCount; ++i) {
      const Path slot = user / program.slot(i).filename();
      if (c.after[i] == 0) {
        EXPECT_FALSE(test::fs::exists(slot)) << i;
        continue;
      }
      anyAfter = true;
      EXPECT_EQ(ReadAll(slot), Save(c.after[i])) << i;
      if (c.beside[i] != 0) {
        EXPECT_EQ(ReadAll(program.slot(i)), Save(c.beside[i])) << "the original stays";
      }
    }
    // The names beside the program must be the same as before, so the copy neither moves a slot
    // nor leaves a stray file there.
    EXPECT_EQ(Listing(program.path()), programBefore);
    // The folder is made only when something is copied into it, and then privately.
    EXPECT_EQ(test::fs::exists(user), anyAfter || userHasAny);
    // The rights are checked only where the copy had to make the folder. One made by
    // create_directories above has whatever rights the umask left it.
    if (anyAfter && !userHasAny) {
      EXPECT_EQ(Mode(user), perms::owner_all);
    }
  }
}

// What stands beside the program in a slot's place, and is no save to bring over.
struct NoSave {
  const char* what;
  // Puts the case's object at the slot's path. The second path lies in a third folder, for cases
  // that need a link's target outside both the program's and the user's.
  void (*make)(const Path& slot, const Path& elsewhere);
};

TEST(CopyMissingSlots, BringsOverNothingButAPlainFileThatLoadsAsASave) {
  const NoSave cases[] = {
      {"a link to the password file",
       [](const Path& slot, const Path&) { test::fs::create_symlink("/etc/passwd", slot); }},
      {"a link to a good save",
       [](const Path& slot, const Path& elsewhere) {
         // The target is a valid save, so the link itself is the only ground for refusing it.
         WriteAll(elsewhere, Save(1561));
         test::fs::create_symlink(elsewhere, slot);
       }},
      {"a good save with two gibibytes after it",
       [](const Path& slot, const Path&) {
         WriteAll(slot, Save(1561));
         // Growing the file adds zero bytes after the save, up to 2 << 30 = 2147483648 bytes, one
         // more than a signed 32-bit size can hold. The wide operand matters, as the shift would
         // overflow an int.
         test::fs::resize_file(slot, std::uintmax_t{2} << 30);
       }},
      {"one byte more than any save",
       [](const Path& slot, const Path&) {
         // Blanks bring the size to exactly kLargestSave + 1. The save after the loop, padded to
         // kLargestSave, is accepted, so the two pin the limit from both sides and show that the
         // blanks are not what is refused.
         WriteAll(slot, Save(1561) + std::string(kLargestSave + 1 - Save(1561).size(), ' '));
       }},
      {"a damaged save", [](const Path& slot, const Path&) { WriteAll(slot, Save(1561).substr(0, 300)); }},
      {"an empty file", [](const Path& slot, const Path&) { WriteAll(slot, ""); }},
      {"a folder", [](const Path& slot, const Path&) { test::fs::create_directory(slot); }},
      {"a named pipe", [](const Path& slot, const Path&) { ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0); }},
  };
  for (const NoSave& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder program, home, other;
    c.make(program.slot(1), other.path() / "good");
    const Path user = home.path() / "zolga";
    // What is no save is passed over and does not count as a failure, unlike a good save that
    // could not be written.
    EXPECT_EQ(CopyMissingSlots(program.path().string(), user.string()), 0);
    EXPECT_FALSE(test::fs::exists(user)) << "nothing to bring over, no folder made";
  }
  // A save padded with blanks up to the limit is still one.
  SaveFolder program, home;
  // The copy must keep the padding too, so it is compared with the file beside the program and not
  // with a newly written save.
  WriteAll(program.slot(2), Save(1563) + std::string(kLargestSave - Save(1563).size(), ' '));
  EXPECT_EQ(CopyMissingSlots(program.path().string(), (home.path() / "zolga").string()), 0);
  EXPECT_EQ(ReadAll(home.path() / "zolga" / "SaveData3.Dat"), ReadAll(program.slot(2))) << "byte for byte";
}

TEST(LargestSave, NoSaveComesNearIt) {
  GameState s;
  SetUpScenario(s, 0);
  // The lowest value of a type is its longest in decimal, because of the sign: -2147483648 takes
  // 11 characters, -32768 takes 6. With every number at its lowest the save is as long as its
  // numbers can make it.
  s.playerForce = s.year = s.month = s.currentCountry = std::numeric_limits<std::int32_t>::min();
  s.aiLevel = std::numeric_limits<std::int16_t>::min();
  for (Country& c : s.countries)
    c.owner = c.gold = c.food = c.development = c.publicOrder = c.soldiers = c.training = c.king = c.truceMonths =
        std::numeric_limits<std::int32_t>::min();
  for (int h = 0; h < kSavedHeroes; ++h) s.hero(h).experience = std::numeric_limits<std::int16_t>::min();
  // The exact size makes this test fail on any change in the length of the format, long before the
  // limit is reached.
  EXPECT_EQ(WriteSave(s).size(), 2407u);
  EXPECT_LT(WriteSave(s).size(), kLargestSave);
}

// Slots 0 and 2 hold good saves and slot 1 is absent, so the count is 2: an absent slot is no
// failure.
TEST(CopyMissingSlots, CountsWhatCouldNotBeCopiedAndTouchesNeitherSide) {
  SaveFolder program, home;
  WriteAll(program.slot(0), Save(1561));
  WriteAll(program.slot(2), Save(1563));
  // A plain file has the folder's name, so the folder cannot be made and each save found fails to
  // copy.
  WriteAll(home.path() / "zolga", "a file where the folder should be");
  EXPECT_EQ(CopyMissingSlots(program.path().string(), (home.path() / "zolga").string()), 2);
  EXPECT_EQ(ReadAll(home.path() / "zolga"), "a file where the folder should be");
  EXPECT_EQ(Listing(program.path()), "SaveData1.Dat SaveData3.Dat");
}

}  // namespace
}  // namespace zolga
