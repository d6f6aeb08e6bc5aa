// SPDX-License-Identifier: GPL-3.0-or-later
// The durable replacement of a slot: its text on disk before it takes the slot's name,
// the rename on disk before the save is reported, never a half file, and after a kill
// only a file of the game's own hidden name, which the next start sweeps away while
// every file of the user's stays, whatever its name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <iterator>
#include <string>
#include <vector>

#include "save/SlotFiles.h"
#include "SaveFolder.h"
#include "WatchedWrite.h"

namespace zolga {
namespace {

using test::fs::perms;
using test::Listing;
using test::Mode;
using test::ReadAll;
using test::SaveFolder;
using test::WriteAll;

// The temporary name a write may leave: hidden, the game's own, six letters or digits.
bool IsTemporaryName(const std::string& name) {
  const std::string prefix = ".zolga-temp.";
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

unsigned long long Inode(const test::fs::path& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The calls that matter to the slot, in their order: the writes of its new file (told
// once however many), that file's flush, its naming, its rename over the slot and the
// folder's flush.
std::string Story(const std::vector<std::string>& calls, unsigned long long file, unsigned long long folder,
                  const std::string& slotName) {
  const std::string fileId = " file " + std::to_string(file), folderId = " dir " + std::to_string(folder);
  std::string story;
  const auto add = [&](const std::string& step) {
    if (step == "write" && story.ends_with("write")) return;
    story += (story.empty() ? "" : " ") + step;
  };
  for (const std::string& call : calls) {
    if (call == "write" + fileId) add("write");
    if (call == "fsync" + fileId) add("fsync(file)");
    if (call == "fsync" + folderId) add("fsync(folder)");
    if (call.starts_with("link ")) add(IsTemporaryName(call.substr(5)) ? "link" : call);
    if (call.starts_with("rename ")) {
      const std::string from = call.substr(7, call.find(' ', 7) - 7), to = call.substr(call.rfind(' ') + 1);
      add(IsTemporaryName(from) && to == slotName ? "rename" : call);
    }
  }
  return story;
}

std::string All(const std::vector<std::string>& calls) {
  std::string all;
  for (const std::string& c : calls) all += c + "\n";
  return all;
}

struct Durable {
  const char* what;
  bool unnamedRefused;
  const char* story;
};

TEST(WriteSlotFile, TheTextIsOnDiskBeforeTheRenameAndTheRenameBeforeTheAnswer) {
  const Durable cases[] = {
      {"a file of no name, named once its text is on disk", false, "write fsync(file) link rename fsync(folder)"},
      {"a hidden name from the start, where no unnamed file can be had", true,
       "write fsync(file) rename fsync(folder)"},
  };
  for (const Durable& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder f;
    WriteAll(f.slot(0), "old");
    const std::string text(20000, 'n');
    const test::WriteSeen seen = test::WriteWatched(f.slot(0), text, {c.unnamedRefused, ""});
    ASSERT_TRUE(WIFEXITED(seen.status) && WEXITSTATUS(seen.status) == 0) << seen.status;
    EXPECT_EQ(ReadAll(f.slot(0)), text);
    EXPECT_EQ(Mode(f.slot(0)), perms::owner_read | perms::owner_write);
    EXPECT_EQ(Listing(f.path()), "SaveData1.Dat");
    EXPECT_EQ(Story(seen.calls, Inode(f.slot(0)), Inode(f.path()), "SaveData1.Dat"), c.story) << All(seen.calls);
  }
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

// Files of the user's that look like what a save leaves, and must all stay.
const char* const kUsersFiles[] = {"SaveData1.Dat.backup",    "SaveData2.Dat.before", "Autosave.history.backup",
                                   "My.Dat.2026v1",           "SaveData1.Dat.a1B2c3", "Autosave.Dat.000000",
                                   "SaveData2.history.Qw3rty", ".zolga-temp.a1B2c",   ".zolga-temp.a1B2c3d",
                                   ".zolga-temp.a-B2c3",      "zolga-temp.a1B2c3",    ".zolga-tempXa1B2c3",
                                   ".Zolga-temp.a1B2c3",      "SaveData1.history"};

TEST(RemoveStrayTemporaryFiles, TakesTheGamesOwnTemporaryFilesOnly) {
  SaveFolder f;
  const char* gone[] = {".zolga-temp.a1B2c3", ".zolga-temp.ZZZZZZ", ".zolga-temp.000000"};
  for (const char* name : gone) WriteAll(f.path() / name, "x");
  for (const char* name : kUsersFiles) WriteAll(f.path() / name, "mine");
  WriteAll(f.slot(0), "x");
  // A link or a folder by the name is not the game's leftover: nothing follows it.
  test::fs::create_symlink(f.slot(0), f.path() / ".zolga-temp.Link00");
  test::fs::create_directory(f.path() / ".zolga-temp.Fold00");
  EXPECT_EQ(RemoveStrayTemporaryFiles(f.path().string()), 3);
  for (const char* name : gone) EXPECT_FALSE(test::fs::exists(f.path() / name)) << name;
  for (const char* name : kUsersFiles) EXPECT_EQ(ReadAll(f.path() / name), "mine") << name;
  EXPECT_TRUE(test::fs::is_symlink(f.path() / ".zolga-temp.Link00"));
  EXPECT_TRUE(test::fs::is_directory(f.path() / ".zolga-temp.Fold00"));
  EXPECT_EQ(ReadAll(f.slot(0)), "x");
  EXPECT_EQ(RemoveStrayTemporaryFiles((f.path() / "missing").string()), 0);
}

struct Killed {
  const char* what;
  bool unnamedRefused;
  const char* killAt;
  bool leftover;  // a temporary file stays behind
};

TEST(WriteSlotFile, AKilledWriteKeepsTheOldSlotAndLeavesAtMostWhatTheSweepTakes) {
  const Killed cases[] = {
      {"unnamed, killed before its text is on disk: nothing to leave", false, "fsync", false},
      {"named, killed before the rename", false, "rename", true},
      {"a hidden name from the start, killed before its text is on disk", true, "fsync", true},
      {"a hidden name from the start, killed before the rename", true, "rename", true},
  };
  for (const Killed& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder f;
    WriteAll(f.slot(2), "old");
    const std::string text(20000, 'n');
    const test::WriteSeen seen = test::WriteWatched(f.slot(2), text, {c.unnamedRefused, c.killAt});
    ASSERT_TRUE(WIFSIGNALED(seen.status) && WTERMSIG(seen.status) == SIGKILL) << seen.status << "\n" << All(seen.calls);
    EXPECT_EQ(ReadAll(f.slot(2)), "old");
    std::vector<std::string> left;
    for (const auto& e : test::fs::directory_iterator(f.path()))
      if (e.path() != f.slot(2)) left.push_back(e.path().filename().string());
    ASSERT_EQ(left.size(), c.leftover ? 1u : 0u) << Listing(f.path());
    if (c.leftover) {
      EXPECT_TRUE(IsTemporaryName(left[0])) << left[0];
      EXPECT_EQ(ReadAll(f.path() / left[0]), text);
    }
    for (const char* name : kUsersFiles) WriteAll(f.path() / name, "mine");
    EXPECT_EQ(RemoveStrayTemporaryFiles(f.path().string()), c.leftover ? 1 : 0);
    for (const char* name : kUsersFiles) EXPECT_EQ(ReadAll(f.path() / name), "mine") << name;
    EXPECT_EQ(ReadAll(f.slot(2)), "old");
    const auto entries = std::distance(test::fs::directory_iterator(f.path()), test::fs::directory_iterator());
    EXPECT_EQ(entries, static_cast<long>(std::size(kUsersFiles)) + 1) << "the slot and the user's files only";
  }
}

}  // namespace
}  // namespace zolga
