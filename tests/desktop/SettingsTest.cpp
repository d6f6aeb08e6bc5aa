// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: read and written at its path, and one that could not be the game's
// (far too large, or no plain file) left alone, with the defaults kept and a word in the
// chronicle.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/Settings.h"
#include "app/UserFolders.h"
#include "desktop/DesktopGame.h"
#include "flow/StartUp.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;

// Points XDG_CONFIG_HOME at a temporary folder, so the settings functions under test work on a
// file that each test lays out itself. Write makes a file that begins with known settings and has
// an exact size, and the tests then compare what is read back, what a save leaves on disk and what
// the chronicle says. The environment is shared by the whole process, so SetUp keeps the old value
// before replacing it and TearDown puts it back.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    // An ofstream makes no folders, so without this one Write and mkfifo would have nowhere to put
    // the file.
    fs::create_directories(folder());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
  fs::path folder() const { return fs::path(dir.path().toStdString()) / "zolga"; }
  fs::path file() const { return folder() / "zolga.conf"; }
  // The game's own settings, then `size` bytes in all (a hole past the text).
  void Write(std::uintmax_t size) {
    { std::ofstream(file()) << kText; }
    // The stream is closed by now, so the text is on disk first. Growing the file keeps the 36
    // bytes of kText at its head and reads as zeros after them.
    fs::resize_file(file(), size);
  }
  // Both values differ from the defaults, so a file that was read can be told from one that was
  // refused.
  static constexpr const char* kText = "[window]\nzoom=3\n\n[sound]\nmuted=true\n";
  QTemporaryDir dir;
  QByteArray saved;
};

struct Case {
  const char* what;
  std::uintmax_t size;  // 0: a named pipe instead of a file
  bool refused;
};

TEST_F(SettingsFile, OneThatCouldNotBeTheGamesIsNeitherReadNorWritten) {
  const Case cases[] = {
      {"the game's own", std::strlen(kText), false},
      {"at the limit", desktop::kLargestSettings, false},
      {"one byte past it", desktop::kLargestSettings + 1, true},
      {"a gibibyte", std::uintmax_t{1} << 30, true},
      {"a named pipe", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case's file must go first: mkfifo fails on a name already taken.
    fs::remove(file());
    if (c.size == 0) {
      ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    } else {
      Write(c.size);
    }
    EXPECT_EQ(desktop::SavedZoom(), c.refused ? std::nullopt : std::optional<int>(3));
    EXPECT_EQ(desktop::SavedMuted(), !c.refused);
    EXPECT_EQ(desktop::SettingsRefusal().empty(), !c.refused);
    // Neither value is the one in kText, so a save that got through would show.
    desktop::SaveZoom(2);
    desktop::SaveMuted(false);
    if (c.refused) {
      EXPECT_EQ(fs::is_fifo(file()), c.size == 0);
      if (c.size != 0) {
        EXPECT_EQ(fs::file_size(file()), c.size) << "never written over";
        std::ifstream in(file());
        // Only the head is read back, so the gibibyte is never held in memory.
        std::string head(std::strlen(kText), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, kText);
      }
      EXPECT_EQ(desktop::SavedZoom(), std::nullopt);
    } else {
      EXPECT_EQ(desktop::SavedZoom(), 2);
      EXPECT_FALSE(desktop::SavedMuted());
    }
  }
}

struct Linked {
  const char* what;
  void (*make)(const fs::path& file, const fs::path& elsewhere);
  bool elsewhereThere;
};

// A write through a link would rewrite the user's file elsewhere as the game's (its
// comments lost); a link is left alone, as a file that could not be the game's is.
TEST_F(SettingsFile, ALinkToAFileElsewhereIsNeitherReadNorWrittenThrough) {
  const Linked cases[] = {
      {"a symbolic link", [](const fs::path& f, const fs::path& e) { fs::create_symlink(e, f); }, true},
      {"a second name of the same file", [](const fs::path& f, const fs::path& e) { fs::create_hard_link(e, f); }, true},
      {"a symbolic link to nothing yet",
       [](const fs::path& f, const fs::path& e) {
         fs::remove(e);
         fs::create_symlink(e, f);
       },
       false},
  };
  const std::string notes = std::string("# the user's own notes\n") + kText;
  for (const Linked& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path elsewhere = fs::path(dir.path().toStdString()) / "notes.ini";
    fs::remove(file());
    { std::ofstream(elsewhere) << notes; }
    c.make(file(), elsewhere);
    EXPECT_FALSE(desktop::SettingsRefusal().empty());
    EXPECT_EQ(desktop::SavedZoom(), std::nullopt);
    desktop::SaveZoom(2);
    desktop::SaveMuted(false);
    EXPECT_EQ(fs::exists(elsewhere), c.elsewhereThere);
    if (c.elsewhereThere) {
      std::ifstream in(elsewhere);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), notes);
    }
    EXPECT_TRUE(fs::is_symlink(file()) || fs::hard_link_count(file()) == 2) << "the link itself stays";
    fs::remove(elsewhere);
  }
}

TEST_F(SettingsFile, WithoutAFileTheDefaultsStandAndTheFirstChoiceMakesIt) {
  EXPECT_EQ(desktop::SavedZoom(), std::nullopt);
  EXPECT_FALSE(desktop::SavedMuted());
  EXPECT_EQ(desktop::SavedLanguage(), "");
  EXPECT_EQ(desktop::SettingsRefusal(), "");
  desktop::SaveZoom(4);
  EXPECT_TRUE(fs::exists(file()));
  // Read with QSettings directly, so the check does not lean on SavedZoom.
  EXPECT_EQ(QSettings(QString::fromStdString(file().string()), QSettings::IniFormat).value("window/zoom").toInt(), 4);
}

TEST_F(SettingsFile, ARefusedFileIsToldOfInTheChronicle) {
  Write(std::uintmax_t{1} << 30);
  test::FakeMusic music;
  test::FakeEffect effect;
  test::FakePlatform platform;
  desktop::DesktopGame game(test::MakeTestPictures(), music, effect, platform);
  game.load();
  ASSERT_FALSE(game.game().chronicle.entries().empty());
  const std::string& word = game.game().chronicle.entries().front().text;
  EXPECT_NE(word.find(file().string()), std::string::npos) << word;
  EXPECT_NE(word.find("既定の設定"), std::string::npos) << word;
  // A game begun starts the chronicle anew: the word stays at its head.
  const std::string refused = word;
  // The choices below start the game; `refused` is a copy because `word` refers into the chronicle
  // they change.
  SelectScenario(game.game(), 0);
  ProposeForce(game.game(), 0);
  AnswerForce(game.game(), 0);
  SelectLevel(game.game(), 1);
  const auto& entries = game.game().chronicle.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.front().text, refused);
  EXPECT_EQ(entries.back().text, "それではゲームのスタートです");
}

}  // namespace
}  // namespace zolga
