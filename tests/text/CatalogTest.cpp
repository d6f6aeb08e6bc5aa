// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled catalogs: every translation keeps every argument of its message, and the
// checker that says so catches the faults it is there for.
#include <gtest/gtest.h>

#include <sstream>

#include "CatalogCheck.h"
#include "MoFile.h"

namespace zolga::text {
namespace {

struct CheckCase {
  const char* name;
  MoEntry entry;
  // How many lines ArgumentProblems must return. One wrong directive can count twice: "Gold %1$s"
  // for a message with %1$d expects 2, an argument merely left out expects 1.
  std::size_t problems;
};

class ArgumentCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ArgumentCheck, FindsEveryFault) {
  const CheckCase& c = GetParam();
  const std::vector<std::string> found = ArgumentProblems(c.entry);
  // Only the number of faults is compared, so their texts are gathered to explain a mismatch.
  std::ostringstream all;
  for (const std::string& p : found) all << p << "\n";
  EXPECT_EQ(found.size(), c.problems) << all.str();
}

// Faults in the message itself count too: gap_in_the_numbers has a translation that matches its
// message exactly and still expects 1.
INSTANTIATE_TEST_SUITE_P(
    Translations, ArgumentCheck,
    ::testing::Values(
        CheckCase{"same_arguments", {"", "金%1$d　食糧%2$d", "", {"Gold %1$d  Food %2$d"}}, 0},
        CheckCase{"reordered", {"", "%1$sの%2$s", "", {"%2$s of %1$s"}}, 0},
        CheckCase{"no_arguments", {"", "可", "", {"Yes"}}, 0},
        CheckCase{"percent_signs", {"", "訓練度%1$d％", "", {"Training %1$d%%"}}, 0},
        CheckCase{"argument_left_out", {"", "金%1$d　食糧%2$d", "", {"Gold %1$d"}}, 1},
        CheckCase{"argument_added", {"", "金%1$d", "", {"Gold %1$d, food %2$d"}}, 1},
        CheckCase{"type_changed", {"", "金%1$d", "", {"Gold %1$s"}}, 2},
        CheckCase{"not_positional", {"", "金%1$d", "", {"Gold %d"}}, 2},
        CheckCase{"unknown_directive_in_the_id", {"", "金%1$x", "", {"Gold"}}, 1},
        CheckCase{"gap_in_the_numbers", {"", "%1$s%3$s", "", {"%1$s %3$s"}}, 1},
        CheckCase{
            "every_plural_form_checked", {"", "あと%1$dケ月", "あと%1$dケ月", {"%1$d more month", "more months"}}, 1},
        CheckCase{"plural_forms_complete", {"", "兵士%1$d人", "兵士%1$d人", {"%1$d soldier", "%1$d soldiers"}}, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

std::vector<std::string> Languages() {
  std::vector<std::string> out;
  std::istringstream list(ZOLGA_LANGUAGES);
  // Two blanks in a row make getline return an empty piece, which must not become a language.
  for (std::string lang; std::getline(list, lang, ' ');)
    if (!lang.empty()) out.push_back(lang);
  return out;
}

TEST(Catalogs, EveryTranslationUsesEveryArgumentOfItsMessage) {
  // With no languages the loop would check nothing and the test would pass.
  ASSERT_FALSE(Languages().empty());
  for (const std::string& lang : Languages()) {
    SCOPED_TRACE(lang);
    const auto entries = ReadMo(std::string(ZOLGA_LOCALE_DIR) + "/" + lang + "/LC_MESSAGES/zolga.mo");
    // Ends the whole test, since the lines below dereference entries.
    ASSERT_TRUE(entries.has_value());
    EXPECT_FALSE(entries->empty());
    // ADD_FAILURE does not stop the test, so one run reports the faults of every entry it reaches.
    for (const MoEntry& e : *entries)
      for (const std::string& p : ArgumentProblems(e)) ADD_FAILURE() << p;
  }
}

}  // namespace
}  // namespace zolga::text
