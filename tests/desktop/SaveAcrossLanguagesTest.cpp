// SPDX-License-Identifier: GPL-3.0-or-later
// Saves hold no text: a game saved in English loads in Japanese and the other way
// round, and the same game writes the same bytes in either language.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "router/Input.h"
#include "save/SaveFormat.h"
#include "support/Drive.h"
#include "text/Translate.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SaveAcrossLanguages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zolga-languages-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR);
  }

  // A game in `language`: land developed in its first own turn, country 1, then saved in
  // the next, country 2.
  std::string SaveIn(const char* language, GameState& saved) {
    EXPECT_TRUE(text::UseLanguage(language, ZOLGA_LOCALE_DIR));
    test::TestGame t;
    t.platform.saves = dir_.string() + "/";
    test::StartNewGame(t, 0, 0, 1);
    test::RunOutWait(t);
    AutoTick(t.g);
    EXPECT_EQ(t.g.s.phase, phase::Command);
    ClickButton(t.g, fraKUNI, 0);
    ClickButton(t.g, fraSEIZI, 0);
    ClickButton(t.g, fraKAHI, 0);
    ClickOk(t.g);
    test::RunOutWait(t);
    while (t.g.s.phase != phase::Command) AutoTick(t.g);
    ClickButton(t.g, fraKUNI, 4);
    ClickButton(t.g, fraFILE, 0);
    saved = t.g.s;
    return ReadAll(dir_ / "SaveData1.Dat");
  }

  // A fresh program in `language` loads slot 1 and plays into the saved turn.
  void LoadIn(const char* language, const GameState& saved, const std::string& rulerPromptStart) {
    ASSERT_TRUE(text::UseLanguage(language, ZOLGA_LOCALE_DIR));
    test::TestGame t;
    t.platform.saves = dir_.string() + "/";
    FormLoad(t.g);
    ClickButton(t.g, fraMODE, 1);
    ClickButton(t.g, fraFILE, 0);
    EXPECT_TRUE(t.box.shown.empty()) << t.box.shown.front();
    ASSERT_EQ(t.g.s.phase, phase::NextTurn);
    EXPECT_EQ(WriteSave(t.g.s), WriteSave(saved)) << "the whole saved part came back";
    test::RunOutWait(t);
    AutoTick(t.g);
    ASSERT_EQ(t.g.s.phase, phase::Command);
    EXPECT_EQ(t.g.ui.lblMES.text.rfind(rulerPromptStart, 0), 0u) << t.g.ui.lblMES.text;
  }

  fs::path dir_;
};

TEST_F(SaveAcrossLanguages, SavedInEnglishLoadsInJapanese) {
  GameState saved;
  const std::string bytes = SaveIn(text::kEnglish, saved);
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR));
  EXPECT_EQ(WriteSave(saved), bytes) << "Japanese writes the same game the same way";
  LoadIn(text::kJapanese, saved, "ザンバル様、 2番国（国王ミトラス）にご命令を\r\n");
}

TEST_F(SaveAcrossLanguages, SavedInJapaneseLoadsInEnglish) {
  GameState saved;
  const std::string bytes = SaveIn(text::kJapanese, saved);
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
  EXPECT_EQ(WriteSave(saved), bytes) << "English writes the same game the same way";
  LoadIn(text::kEnglish, saved, "Lord Zambal, your orders for Country 2\r\nKing: Mitras ");
}

}  // namespace
}  // namespace zolga
