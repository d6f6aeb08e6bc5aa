// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaking in the languages beside Japanese: each case is set so that a break by
// the language's rules costs nothing against one that breaks them, or saves no line.
#include <gtest/gtest.h>

#include <string>

#include "rules/view/WrapCases.h"
#include "view/LineBreak.h"

namespace zolga {
namespace {

// Every character one wide and no squeezing, so the widths can be counted by eye.
std::string Wrap(const std::string& text, double width) {
  return Joined(text, LineRoom{width, 1.0}, [](std::string_view) { return 1.0; });
}

using LanguageCase = WrapCase;

// One table for each language, each its own instantiation.
class LanguageBreaks : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageBreaks, KeepTheRules) { EXPECT_EQ(Wrap(GetParam().text, GetParam().width), GetParam().lines); }

// Simplified and Traditional alike; ten characters to a line.
INSTANTIATE_TEST_SUITE_P(
    Chinese, LanguageBreaks,
    ::testing::Values(
        LanguageCase{"CommaNeverStartsALine", "甲乙丙丁戊己庚辛壬癸，子丑寅卯", 10, "甲乙丙丁戊己庚辛壬|癸，子丑寅卯"},
        LanguageCase{"FullStopNeverStartsALine", "甲乙丙丁戊己庚辛壬癸。子丑寅卯", 10, "甲乙丙丁戊己庚辛壬|癸。子丑寅卯"},
        LanguageCase{"EnumerationCommaNeverStartsALine", "甲乙丙丁戊己庚辛壬癸、子丑寅卯", 10,
                     "甲乙丙丁戊己庚辛壬|癸、子丑寅卯"},
        LanguageCase{"QuestionMarkNeverStartsALine", "甲乙丙丁戊己庚辛壬癸？子丑寅卯", 10,
                     "甲乙丙丁戊己庚辛壬|癸？子丑寅卯"},
        LanguageCase{"ClosingCornerNeverStartsALine", "甲乙丙丁戊己庚辛壬癸」子丑", 10, "甲乙丙丁戊己庚辛壬|癸」子丑"},
        LanguageCase{"ClosingParenthesisNeverStartsALine", "甲乙丙丁戊己庚辛壬癸）子丑", 10,
                     "甲乙丙丁戊己庚辛壬|癸）子丑"},
        LanguageCase{"TitleMarkNeverEndsALine", "甲乙丙丁戊己庚辛壬《子丑》寅卯", 10, "甲乙丙丁戊己庚辛壬|《子丑》寅卯"},
        LanguageCase{"OpeningCornerNeverEndsALine", "甲乙丙丁戊己庚辛壬「子丑」寅卯", 10,
                     "甲乙丙丁戊己庚辛壬|「子丑」寅卯"},
        LanguageCase{"OpeningParenthesisNeverEndsALine", "甲乙丙丁戊己庚辛壬（子丑）寅卯", 10,
                     "甲乙丙丁戊己庚辛壬|（子丑）寅卯"},
        LanguageCase{"TheDoubleDashStaysWhole", "甲乙丙丁戊己庚辛壬——子丑寅卯", 10, "甲乙丙丁戊己庚辛壬|——子丑寅卯"},
        LanguageCase{"TheEllipsisNeverStartsALine", "甲乙丙丁戊己庚辛壬……子丑寅卯", 10,
                     "甲乙丙丁戊己庚辛|壬……子丑寅卯"},
        LanguageCase{"ANumberKeepsItsSimplifiedCounter", "甲乙丙丁戊己庚辛壬3个子丑", 10, "甲乙丙丁戊己庚辛壬|3个子丑"},
        LanguageCase{"ANumberKeepsItsTraditionalCounter", "甲乙丙丁戊己庚辛壬5國子丑", 10, "甲乙丙丁戊己庚辛壬|5國子丑"},
        LanguageCase{"ANumberStaysWhole", "甲乙丙丁戊己庚辛壬癸子丑寅卯1234", 16, "甲乙丙丁戊己庚辛壬癸子丑寅卯|1234"}));

// Korean breaks only at its blanks; a word of syllables, digits included, stays whole.
INSTANTIATE_TEST_SUITE_P(
    Korean, LanguageBreaks,
    ::testing::Values(LanguageCase{"BreaksAtBlanksOnly", "보급로를 끊었다 군사들이", 7, "보급로를|끊었다|군사들이"},
                      LanguageCase{"FillsTheLineUpToABlank", "국왕이 침공을 시작했습니다", 8, "국왕이 침공을|시작했습니다"},
                      LanguageCase{"ANumberStaysWithItsCounter", "병사가 모두 3000명입니다", 9, "병사가 모두|3000명입니다"},
                      LanguageCase{"FullStopNeverStartsALine", "가나다라 마바사아.", 8, "가나다라|마바사아."}));

INSTANTIATE_TEST_SUITE_P(
    German, LanguageBreaks,
    ::testing::Values(LanguageCase{"AWordWithUmlautsStaysWhole", "Zur Größe hin", 7, "Zur|Größe|hin"},
                      LanguageCase{"NoLineStartsWithAHyphen", "Ein Nord-Ostwind", 8, "Ein|Nord-|Ostwind"},
                      LanguageCase{"BreaksAfterAHyphen", "Ein Nord-Ostwind", 9, "Ein Nord-|Ostwind"},
                      LanguageCase{"TheClosingQuoteStaysWithItsWord", "Er rief „Halt“ laut", 13, "Er rief|„Halt“ laut"},
                      LanguageCase{"ANumberKeepsItsGroupMark", "aaa 12.000", 7, "aaa|12.000"}));

INSTANTIATE_TEST_SUITE_P(
    French, LanguageBreaks,
    ::testing::Values(LanguageCase{"AnAccentedWordStaysWhole", "Ah l'armée vient", 9, "Ah|l'armée|vient"},
                      LanguageCase{"TheApostropheJoinsItsWord", "Oui aujourd'hui ici", 12, "Oui|aujourd'hui|ici"},
                      LanguageCase{"GuillemetsKeepTheirBlanks", "Il crie « Halte »", 9, "Il crie|« Halte »"},
                      LanguageCase{"TheNoBreakSpaceHoldsANumber", "aaa 12\u00A0000", 7, "aaa|12\u00A0000"},
                      LanguageCase{"TheThinSpaceHoldsAMark", "aaaa bbbb\u202F!", 9, "aaaa|bbbb\u202F!"}));

}  // namespace
}  // namespace zolga
