// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LineBreak.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/view/WrapCases.h"

namespace zolga {
namespace {

// A stand-in for the panel's type: full-width characters 1 wide, Latin letters, digits
// and blanks half as wide.
double Advance(std::string_view ch) { return ch.size() == 1 ? 0.5 : 1.0; }

std::string Wrap(const std::string& text, double width) { return Joined(text, LineRoom{width, 0.8}, Advance); }

// Holds no state. Each row becomes a test named after it, so row names must be unique and made of
// characters GoogleTest accepts.
class WrapLineTest : public ::testing::TestWithParam<WrapCase> {};

// Comparing the joined text checks the break positions and also the blanks beside them. In
// BlankAtABreakIsDropped the first line measures 10, six full-width characters and eight digits at
// 0.5, which is exactly 8 at the full squeeze; the wide blank after 2000 is in neither expected
// line.
TEST_P(WrapLineTest, BreaksByTheRules) { EXPECT_EQ(Wrap(GetParam().text, GetParam().width), GetParam().lines); }

// Width 10 holds ten full-width characters, or 12.5 drawn at 0.8 of their width.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrapLineTest,
    ::testing::Values(
        WrapCase{"Fits", "あいうえおかきくけこ", 10, "あいうえおかきくけこ"},
        WrapCase{"SlightlyTooWideIsSqueezedNotWrapped", "あいうえおかきくけこさし", 10, "あいうえおかきくけこさし"},
        WrapCase{"PrefersTheBreakAfterTheComma", "あいうえお、かきくけこさしすせそ", 10, "あいうえお、|かきくけこさしすせそ"},
        WrapCase{"FullStopNeverStartsALine", "あいうえおかきくけこさし。すせそたちつてと", 10,
                 "あいうえおかきくけこさ|し。すせそたちつてと"},
        WrapCase{"CommaNeverStartsALine", "あいうえおかきくけこさし、すせそたちつてと", 10,
                 "あいうえおかきくけこさ|し、すせそたちつてと"},
        WrapCase{"ClosingBracketNeverStartsALine", "あいうえおかきくけこさし」すせそたちつてと", 10,
                 "あいうえおかきくけこさ|し」すせそたちつてと"},
        WrapCase{"ClosingParenthesisNeverStartsALine", "あいうえおかきくけこさし）すせそたちつてと", 10,
                 "あいうえおかきくけこさ|し）すせそたちつてと"},
        WrapCase{"SmallKanaNeverStartsALine", "あいうえおかきくけこっさしすせそたちつて", 10,
                 "あいうえおかきくけこっさ|しすせそたちつて"},
        WrapCase{"ProlongedSoundMarkNeverStartsALine", "あいうえおかきくけこーさしすせそたちつて", 10,
                 "あいうえおかきくけこーさ|しすせそたちつて"},
        WrapCase{"OpeningBracketNeverEndsALine", "あいうえおかきくけ「こさしすせそたちつて", 10,
                 "あいうえおかきくけ|「こさしすせそたちつて"},
        WrapCase{"NoLoneCharacterOnTheLastLine", "あいうえおかきくけこ、た。", 10, "あいうえおかきくけ|こ、た。"},
        WrapCase{"NoLoneCharacterOnAThirdLine", "あいうえおかきくけこさしすせそたちつてとな", 8,
                 "あいうえおかきく|けこさしすせそた|ちつてとな"},
        WrapCase{"ANumberStaysWithTheWordItCounts", "あいうえおかきく金 12345678", 10, "あいうえおかきく|金 12345678"},
        WrapCase{"APhraseEndsBeforeANumber", " 1番国の国王無名将軍と 2番国の国王ミトラスを交換配置しますか？", 17,
                 " 1番国の国王無名将軍と|2番国の国王ミトラスを交換配置しますか？"},
        WrapCase{"ANameInKatakanaStaysWhole", "あいうえおかきくミトラスを交換配置しますか", 11,
                 "あいうえおかきくミトラスを|交換配置しますか"},
        WrapCase{"APhraseEndsAfterItsParticle", " 16番国のガルディンが 15番国に侵攻を始めました！", 14,
                 " 16番国のガルディンが|15番国に侵攻を始めました！"},
        WrapCase{"LatinWordsStayWhole", "The quick brown fox jumps over the lazy dog", 10,
                 "The quick brown fox jumps|over the lazy dog"},
        WrapCase{"AnUnbreakableRunStillWraps", "123456789012345678901234567890", 10,
                 "12345678901234567890|1234567890"},
        WrapCase{"BlankAtABreakIsDropped", "金　1000　食糧　2000　兵士　300人です", 8,
                 "金　1000　食糧　2000|兵士　300人です"},
        WrapCase{"TheInvasionQuestion", "侵攻を実行するには食糧 2000が必要ですが、侵攻しますか？", 17,
                 "侵攻を実行するには食糧 2000が必要ですが、|侵攻しますか？"},
        // Each text below fits two lines only if broken inside a number, a word or a counter,
        // or between a number and its counter; they take a third line instead.
        WrapCase{"ANumberIsNeverSplitToSaveALine", "あいうえおかきくけこ1234567890さしすせそたちつてと", 10,
                 "あいうえおかきくけこ|1234567890さしすせそ|たちつてと"},
        WrapCase{"ALatinWordIsNeverSplitToSaveALine", "あいうえおかきくけこZolgaWorldさしすせそたちつてと", 10,
                 "あいうえおかきくけこ|ZolgaWorldさしすせそ|たちつてと"},
        WrapCase{"AMinusSignStaysWithItsNumber", "あいうえおかきくけこ-1234567890さしすせそたちつて", 10,
                 "あいうえおかきくけこ|-1234567890さしすせ|そたちつて"},
        // Width 10.5 holds 13.125 drawn at 0.8 of their width.
        WrapCase{"ANumberKeepsItsCounter", "あいうえおかきくけこ 99999人になりましたよねえさし", 10.5,
                 "あいうえおかきくけこ|99999人になりましたよ|ねえさし"},
        WrapCase{"ACounterOfTwoCharactersStaysWhole", "あいうえおかきくけ 99999ケ月になりましたよねえさしす", 10.5,
                 "あいうえおかきくけ|99999ケ月になりました|よねえさしす"},
        WrapCase{"ACountryNumberKeepsItsCounter", "あいうえおかきくけこ 20番国のあいうえおかきくけこさ", 10.5,
                 "あいうえおかきくけこ|20番国のあいうえおか|きくけこさ"},
        WrapCase{"TheHireResultKeepsTheTotalWithItsCounter",
                 "兵士 9999人を新たに雇い合計 9999人になりましたが、訓練度は 65％に下がりました", 18,
                 "兵士 9999人を新たに雇い合計 9999人になりまし|たが、訓練度は 65％に下がりました"},
        // The cheapest breaks would be just after the range's dash and the arrow.
        WrapCase{"ARangeKeepsBothFigures", "あいうえおかきく132～151けこさしすせそたち", 10,
                 "あいうえおかきく132～151|けこさしすせそたち"},
        WrapCase{"AnArrowKeepsTheFigureItLeadsTo", "あいうえおかきく30% → 40%けこさしすせそた", 10,
                 "あいうえおかきく30%|→ 40%けこさしすせそた"},
        WrapCase{"Empty", "", 10, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// The text has 24 characters. A break after the comma would leave 22, far over the 12.5 that fit,
// while 12 and 12 squeeze to 9.6 each. In PrefersTheBreakAfterTheComma the same break leaves only
// 10, so it costs no extra line and wins.
TEST(WrapLine, FewestLinesComeBeforeAPreferredBreak) {
  // Breaking after the comma would need a third line: the lines stay two, squeezed.
  EXPECT_EQ(Wrap("あ、いうえおかきくけこさしすせそたちつてとなにぬ", 10), "あ、いうえおかきくけこさ|しすせそたちつてとなにぬ");
}

struct SplitCase {
  const char* name;
  std::string text;
  // The expected pieces, in order. In each row they add up to the text byte for byte, so malformed
  // bytes must come back as they are, neither dropped nor replaced.
  std::vector<std::string> characters;
};

class SplitCharactersTest : public ::testing::TestWithParam<SplitCase> {};

// A well-formed sequence gives one piece whatever its length; a byte that belongs to none gives a
// piece of its own. In CutShort the lead \xE3 calls for two continuation bytes and finds one, so
// \xE3 and \x81 come out apart.
TEST_P(SplitCharactersTest, OneCodePointEach) {
  std::vector<std::string> got;
  // A string_view becomes a string only by explicit construction, which emplace_back does and
  // push_back would not.
  for (std::string_view c : SplitCharacters(GetParam().text)) got.emplace_back(c);
  EXPECT_EQ(got, GetParam().characters);
}

// "\x80" "a" is written in two parts because a hex escape takes in every hex digit after it, and a
// is one. The x in FourBytes is not, so it can follow directly.
INSTANTIATE_TEST_SUITE_P(Texts, SplitCharactersTest,
                         ::testing::Values(SplitCase{"Mixed", "金 10", {"金", " ", "1", "0"}},
                                           SplitCase{"FourBytes", "\xF0\x9F\x98\x80x", {"\xF0\x9F\x98\x80", "x"}},
                                           SplitCase{"StrayContinuation", "\x80" "a", {"\x80", "a"}},
                                           SplitCase{"CutShort", "a\xE3\x81", {"a", "\xE3", "\x81"}},
                                           SplitCase{"LeadWithoutContinuation", "\xE3" "ab", {"\xE3", "a", "b"}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zolga
