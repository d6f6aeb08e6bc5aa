// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the desktop asks for, from the environment alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "text/Language.h"

namespace zolga::text {
namespace {

// Runs ResolveLanguage over tables of made-up environments, so the outcome does not depend on the
// variables of the machine. A row passes through EnvOf, which turns its map into a reader, and the
// answer is compared with the row's expected code. The two fixtures share this row type but hand
// over different catalog lists, so a row belongs in the suite whose list its expectation assumes.
struct Case {
  // Also becomes the suffix of the test's name, so it must be unique within its suite and hold
  // only letters, digits and underscores.
  const char* name;
  // A variable left out reads as unset (null), while one mapped to "" reads as set but empty.
  std::map<std::string, std::string> env;
  const char* expected;
};

// pt_BR stands without a plain pt, so pt_PT and pt both end in Japanese. Japanese is not listed,
// yet it can be the answer.
const std::vector<std::string> kCatalogs = {"en", "pt_BR"};

// The environment of a row, as ResolveLanguage reads one.
EnvReader EnvOf(const Case& c) {
  // The reader keeps a reference to the row and hands out pointers into its strings, so the row
  // must outlive both.
  return [&c](const char* name) -> const char* {
    const auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
}

class ResolveLanguageTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResolveLanguageTest, PicksTheFirstLanguageWithACatalog) {
  EXPECT_EQ(ResolveLanguage(EnvOf(GetParam()), kCatalogs), GetParam().expected);
}

// The game's seven languages: Chinese goes by its script, the rest by the language.
const std::vector<std::string> kSeven = {"de", "en", "fr", "ko", "zh_CN", "zh_TW"};

class SevenLanguagesTest : public ::testing::TestWithParam<Case> {};

TEST_P(SevenLanguagesTest, PicksTheCatalogOfTheScript) {
  EXPECT_EQ(ResolveLanguage(EnvOf(GetParam()), kSeven), GetParam().expected);
}

// Only Chinese depends on the territory here: de_AT gives plain de, while zh_HK must give zh_TW.
// In it:fr:de the uncatalogued it is passed over, and fr wins by standing before de.
INSTANTIATE_TEST_SUITE_P(
    Environments, SevenLanguagesTest,
    ::testing::Values(Case{"mainland", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
                      Case{"taiwan", {{"LANG", "zh_TW.UTF-8"}}, "zh_TW"},
                      Case{"hong_kong_reads_traditional", {{"LANG", "zh_HK.UTF-8"}}, "zh_TW"},
                      Case{"macau_reads_traditional", {{"LC_ALL", "zh_MO.UTF-8"}}, "zh_TW"},
                      Case{"singapore_reads_simplified", {{"LC_MESSAGES", "zh_SG.UTF-8"}}, "zh_CN"},
                      Case{"bare_chinese_reads_simplified", {{"LANGUAGE", "zh"}}, "zh_CN"},
                      Case{"script_named_traditional", {{"LANGUAGE", "zh_Hant"}}, "zh_TW"},
                      Case{"script_named_simplified", {{"LANGUAGE", "zh_Hans:en"}}, "zh_CN"},
                      Case{"korean", {{"LANG", "ko_KR.UTF-8"}}, "ko"},
                      Case{"german_of_austria", {{"LANG", "de_AT.UTF-8"}}, "de"},
                      Case{"french_of_canada", {{"LC_ALL", "fr_CA.UTF-8"}}, "fr"},
                      Case{"first_known_of_the_list", {{"LANGUAGE", "it:fr:de"}}, "fr"},
                      Case{"lc_all_over_lang", {{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ko"},
                      Case{"unknown_falls_to_japanese", {{"LANG", "it_IT.UTF-8"}}, "ja"}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// An uncatalogued locale and a C locale differ: LC_ALL=de_DE lets LANG=en_US decide and gives en,
// but LC_ALL=POSIX or LC_MESSAGES=C ends in ja with the same LANG. An en in LANGUAGE wins even
// over LANG=C. Within a list ja counts as available, so de:ja:en gives ja, not en.
INSTANTIATE_TEST_SUITE_P(
    Environments, ResolveLanguageTest,
    ::testing::Values(
        Case{"nothing_set", {}, "ja"}, Case{"lang_english_never_generated", {{"LANG", "en_US.UTF-8"}}, "en"},
        Case{"lang_japanese", {{"LANG", "ja_JP.UTF-8"}}, "ja"}, Case{"c_locale", {{"LANG", "C"}}, "ja"},
        Case{"c_utf8_locale", {{"LANG", "C.UTF-8"}}, "ja"},
        Case{"posix_locale", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        Case{"language_list_before_the_locale", {{"LANGUAGE", "en"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        Case{"language_over_c", {{"LANGUAGE", "en"}, {"LANG", "C"}}, "en"},
        Case{"first_of_the_list_with_a_catalog", {{"LANGUAGE", "de:fr:en:ja"}}, "en"},
        Case{"japanese_early_in_the_list", {{"LANGUAGE", "de:ja:en"}}, "ja"},
        Case{"empty_list_entries_skipped", {{"LANGUAGE", "::en"}}, "en"},
        Case{"empty_language_falls_to_the_locale", {{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}, "en"},
        Case{"territory_codeset_and_modifier", {{"LC_MESSAGES", "en_IE.ISO-8859-15@euro"}}, "en"},
        Case{"case_of_the_code", {{"LANGUAGE", "EN"}}, "en"},
        Case{"order_lc_all_lc_messages_lang", {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "ja"},
        Case{"lc_messages_over_lang", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        Case{"uncatalogued_locale_then_english", {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "en"},
        Case{"c_messages_stops_the_search", {{"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        Case{"no_catalog_anywhere", {{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "ja"},
        Case{"territory_catalog", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        Case{"other_territory_without_catalog", {{"LANG", "pt_PT.UTF-8"}}, "ja"},
        Case{"language_alone_for_a_territory_catalog", {{"LANGUAGE", "pt"}}, "ja"}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zolga::text
