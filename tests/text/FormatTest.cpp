// SPDX-License-Identifier: GPL-3.0-or-later
// The message templates: numbered arguments in any order, figures in each language's
// form, and faults left visible rather than hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {
namespace {

class Templates : public ::testing::Test {
 protected:
  void TearDown() override { text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR); }
};

struct Row {
  const char* name;
  std::function<std::string()> fill;
  std::string japanese;
  std::string english;
};

TEST_F(Templates, FillArgumentsInEachLanguagesForm) {
  // The same templates under both languages: only the figures' form differs.
  const Row rows[] = {
      {"figures",
       [] {
         return Format("金%1$d　食糧%2$d", {500, 0});
       },
       "金 500　食糧 0", "金500　食糧0"},
      {"negative", [] { return Format("%1$d", {-5}); }, "-5", "-5"},
      {"reordered",
       [] {
         return Format("%2$s, then %1$s", {"a", "b"});
       },
       "b, then a", "b, then a"},
      {"repeated", [] { return Format("%1$s%1$s", {"a"}); }, "aa", "aa"},
      {"texts_unchanged", [] { return Format("%1$s", {" 5"}); }, " 5", " 5"},
      {"percent", [] { return Format("%1$d%%", {7}); }, " 7%", "7%"},
      {"no_arguments", [] { return Format("可", {}); }, "可", "可"},
      // The aids around the surface: bare digits in both languages, a sign kept.
      {"plain",
       [] {
         return FormatPlain("%1$d%%→%2$d%%、%3$d～%4$d", {30, 34, -1, 152});
       },
       "30%→34%、-1～152", "30%→34%、-1～152"},
      // Faults stay in sight: an argument not given, an unnumbered or unknown directive.
      {"argument_not_given",
       [] {
         return Format("%3$d left", {1, 2});
       },
       "%3$d left", "%3$d left"},
      {"unnumbered",
       [] {
         return Format("%d and %s", {1, "a"});
       },
       "%d and %s", "%d and %s"},
      {"unknown_type", [] { return Format("%1$x", {1}); }, "%1$x", "%1$x"},
      {"lone_percent", [] { return Format("50%", {}); }, "50%", "50%"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(text::UseLanguage(text::kJapanese, ZOLGA_LOCALE_DIR));
    EXPECT_EQ(r.fill(), r.japanese);
    ASSERT_TRUE(text::UseLanguage(text::kEnglish, ZOLGA_LOCALE_DIR));
    EXPECT_EQ(r.fill(), r.english);
  }
}

TEST_F(Templates, MessagesEndTheirLinesTheGamesWay) {
  EXPECT_EQ(Message("一\n二%1$d\n", {3}), "一\r\n二 3\r\n");
  EXPECT_EQ(Format("一\n二", {}), "一\n二");
}

TEST(JapaneseNumber, KeepsTheSignPosition) {
  EXPECT_EQ(JapaneseNumber(0), " 0");
  EXPECT_EQ(JapaneseNumber(99999), " 99999");
  EXPECT_EQ(JapaneseNumber(-1), "-1");
}

TEST(Directives, ListsTheNumberedArgumentsAndFlagsTheRest) {
  using D = FormatDirective;
  EXPECT_EQ(Directives("%2$s は %1$d%%"), (std::vector<D>{{2, 's'}, {1, 'd'}}));
  EXPECT_EQ(Directives("%d"), (std::vector<D>{{0, 'd'}}));
  EXPECT_EQ(Directives("%0$d"), (std::vector<D>{{0, '0'}}));
  EXPECT_EQ(Directives("100%"), (std::vector<D>{{0, '%'}}));
  EXPECT_TRUE(Directives("％と%%").empty());
}

}  // namespace
}  // namespace zolga
