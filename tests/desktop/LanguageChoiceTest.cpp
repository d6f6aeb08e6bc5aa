// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's choice of language: --lang, the setting, the environment, and the
// catalogs found beside the program or in ../share/locale once installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/LanguageChoice.h"
#include "app/UserFolders.h"
#include "text/Translate.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;
using desktop::ChooseLanguage;

// One row of the table. A nullopt option stands for no --lang, an empty setting for none stored,
// and a variable missing from env for one that is unset.
struct Choice {
  const char* name;
  std::optional<std::string> option;
  std::string setting;
  std::map<std::string, std::string> env;
  const char* expected;
};

TEST(LanguageChoice, TheOptionThenTheSettingThenTheEnvironment) {
  // Japanese is not listed, yet rows expect "ja": it needs no catalog and is also what is left
  // when nothing else decides.
  const std::vector<std::string> available = {"en"};
  const Choice cases[] = {
      {"environment_alone", std::nullopt, "", {{"LANG", "en_US.UTF-8"}}, "en"},
      {"nothing_at_all", std::nullopt, "", {}, "ja"},
      {"setting_over_environment", std::nullopt, "ja", {{"LANGUAGE", "en"}}, "ja"},
      {"setting_english", std::nullopt, "en", {{"LANG", "C"}}, "en"},
      {"option_over_setting", "ja", "en", {{"LANG", "en_US.UTF-8"}}, "ja"},
      {"option_over_environment", "en", "", {{"LANG", "ja_JP.UTF-8"}}, "en"},
      // A setting the game has no texts for leaves the choice to the environment.
      {"setting_without_catalog", std::nullopt, "de", {{"LANG", "en_GB.UTF-8"}}, "en"},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.name);
    // Answers like getenv: nullptr for an unset variable, else a pointer into the row's own map,
    // which outlives the call.
    const auto env = [&c](const char* var) -> const char* {
      const auto it = c.env.find(var);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(ChooseLanguage(c.option, c.setting, available, env), c.expected);
  }
}

// An installed tree: bin/ and share/locale/ with the English catalog of the build.
class Prefix : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, since mkdtemp replaces the X's in place; root_ takes the finished name
    // afterwards.
    char tmpl[] = "/tmp/zolga-language-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share" / "locale" / "en" / "LC_MESSAGES");
    fs::create_directories(root_ / "share" / "locale" / "de" / "LC_MESSAGES");  // no catalog in it
    fs::copy_file(std::string(ZOLGA_LOCALE_DIR) + "/en/LC_MESSAGES/zolga.mo",
                  root_ / "share" / "locale" / "en" / "LC_MESSAGES" / "zolga.mo");
  }
  void TearDown() override {
    // The chosen language outlasts a test, so it goes back to Japanese for whichever test runs
    // next.
    text::UseLanguage(text::kJapanese, "");
    fs::remove_all(root_);
  }
  // Ends in a slash because callers append to it directly, as in bin() + "locale/".
  std::string bin() const { return (root_ / "bin").string() + "/"; }
  fs::path root_;
};

TEST_F(Prefix, CatalogsBesideTheProgramElseInShare) {
  const std::string share = (root_ / "share" / "locale").string() + "/";
  EXPECT_EQ(desktop::LocaleFolder(bin()), share);
  EXPECT_EQ(desktop::CataloguedLanguages(share), std::vector<std::string>{"en"});
  // An empty locale folder beside the program is enough to win over share, even though it offers
  // no language at all.
  fs::create_directories(root_ / "bin" / "locale");
  EXPECT_EQ(desktop::LocaleFolder(bin()), bin() + "locale/");
  EXPECT_TRUE(desktop::CataloguedLanguages(bin() + "locale/").empty());
}

TEST_F(Prefix, TheSettingSwitchesTheTextsUnderTheCLocale) {
  setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  setenv("LANG", "C", 1);
  // With these unset and LANG at C, only the stored setting can bring English.
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The temporary QSettings writes its file when destroyed at the end of this statement, so the
  // setting is on disk before SetUpLanguage runs.
  QSettings(QString::fromStdString(desktop::SettingsPath()), QSettings::IniFormat)
      .setValue(QStringLiteral("language"), QStringLiteral("en"));
  EXPECT_EQ(desktop::SetUpLanguage(std::nullopt, bin()), "en");
  EXPECT_STREQ(Tr("全部"), "All");
  // The stored setting is still "en", so the option has to beat it; Tr then gives back its
  // Japanese key unchanged.
  EXPECT_EQ(desktop::SetUpLanguage(std::string("ja"), bin()), "ja");
  EXPECT_STREQ(Tr("全部"), "全部");
}

}  // namespace
}  // namespace zolga
