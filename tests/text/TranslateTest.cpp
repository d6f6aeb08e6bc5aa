// SPDX-License-Identifier: GPL-3.0-or-later
// gettext made to follow the game's choice whatever locale the machine has: the catalog
// is found with the user's locale missing or C, Japanese never asks gettext, and a
// catalog that cannot be read leaves the game in Japanese.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "text/Translate.h"

namespace zolga {
namespace {

// The locale variables of the process, put back after each test.
class Environment : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      saved_[v] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(v);
    }
  }
  void TearDown() override {
    text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR);
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::setlocale(LC_ALL, "C");
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(Environment, EnglishWithALocaleThatWasNeverGenerated) {
  // The point of the test: the machine has no such locale, as a user's may lack his own.
  // No country has the code ZZ, so no machine generates these.
  constexpr const char* kMissing[] = {"en_ZZ.UTF-8", "ja_ZZ.UTF-8"};
  for (const char* missing : kMissing) ASSERT_EQ(std::setlocale(LC_MESSAGES, missing), nullptr) << missing;
  for (const char* lang : {kMissing[0], kMissing[1], "C", "POSIX"}) {
    SCOPED_TRACE(lang);
    std::setlocale(LC_ALL, "C");
    setenv("LANG", lang, 1);
    setenv("LC_ALL", lang, 1);
    ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
    EXPECT_STREQ(Tr("全部"), "All");
    EXPECT_EQ(text::CurrentLanguage(), "en");
    ASSERT_TRUE(text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR));
  }
}

TEST_F(Environment, JapaneseGivesEveryIdBackItself) {
  setenv("LANGUAGE", "en", 1);
  ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
  ASSERT_TRUE(text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR));
  const char* id = "全部";
  EXPECT_EQ(Tr(id), id);
  EXPECT_EQ(TrC("context", id), id);
  const char* other = "全部です";
  EXPECT_EQ(TrN(id, other, 1), id);
  EXPECT_EQ(TrN(id, other, 2), other);
  EXPECT_TRUE(text::SpeaksJapanese());
}

TEST_F(Environment, SwitchingBackAndForthDropsTheOldAnswers) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
    EXPECT_STREQ(Tr("中止"), "Cancel");
    ASSERT_TRUE(text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR));
    EXPECT_STREQ(Tr("中止"), "中止");
  }
}

TEST_F(Environment, AnUnreadableCatalogLeavesTheGameInJapanese) {
  EXPECT_FALSE(text::UseLanguage(text::kEnglish, "/nonexistent/locale"));
  EXPECT_TRUE(text::SpeaksJapanese());
  EXPECT_STREQ(Tr("中止"), "中止");
  EXPECT_FALSE(text::UseLanguage("xx", ZOLGA_LOCALE_DIR));
  EXPECT_TRUE(text::SpeaksJapanese());
}

TEST_F(Environment, TheEmptyIdIsNotTheCatalogsHeader) {
  ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
  EXPECT_STREQ(Tr(""), "");
  EXPECT_STREQ(TrC("context", ""), "");
}

TEST_F(Environment, AnUntranslatedIdComesBackAsItIs) {
  ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
  EXPECT_STREQ(Tr("どの目録にもない文"), "どの目録にもない文");
  EXPECT_STREQ(TrC("context", "どの目録にもない文"), "どの目録にもない文");
}

}  // namespace
}  // namespace zolga
