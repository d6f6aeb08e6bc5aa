// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: the map's countries, the dialogs' amounts, and what is
// announced as the game moves, in the game's Japanese.
#include <gtest/gtest.h>

#include <string>

#include "base/Primitives.h"
#include "router/PhaseMachine.h"
#include "model/GameState.h"
#include "speech/Announcer.h"
#include "speech/CountrySpeech.h"
#include "speech/DialogSpeech.h"
#include "support/Drive.h"
#include "view/Dialogs.h"

namespace zolga {
namespace {

// Hero names of the roster, as the state holds them.
GameState Roster() {
  GameState s;
  s.hero(0).name = "無名将軍";
  s.hero(1).name = "ザンバル";
  s.hero(3).name = "ガルディン";
  s.hero(7).name = "ベルネク";
  return s;
}

struct CountryCase {
  int country;
  int owner, king, soldiers, truce;
  bool owned;
  const char* told;
};

TEST(CountrySpeech, TellsWhatTheMarkerShowsAndTheBordersOfTheMap) {
  // The borders are the map's, by country number: 14 borders 2, 16 and 18; 1 only 2;
  // 16 has the most, six.
  const CountryCase cases[] = {
      {13, 2, 0, 1800, 2, true, "14番国、ガルディンの勢力、国王無名将軍、兵士1800人、休戦あと2ケ月、隣国2・16・18"},
      {0, 0, 7, 0, 0, true, "1番国、ザンバルの勢力、国王ベルネク、兵士0人、隣国2"},
      {15, 0, 1, 9999, 1, true, "16番国、ザンバルの勢力、国王ザンバル、兵士9999人、休戦あと1ケ月、隣国4・14・15・17・18・19"},
      // At the title no force holds the map yet: the number and the borders.
      {19, 3, 4, 500, 3, false, "20番国、隣国18・19"},
  };
  for (const CountryCase& c : cases) {
    GameState s = Roster();
    Country& k = s.country(c.country);
    k.owner = c.owner;
    k.king = c.king;
    k.soldiers = c.soldiers;
    k.truceMonths = c.truce;
    EXPECT_EQ(DescribeCountry(s, c.country, c.owned), c.told);
  }
}

TEST(CountrySpeech, ABattleTellsBothSidesAndTheDay) {
  GameState s = Roster();
  s.currentCountry = 2;
  s.targetCountry = 4;
  s.battleDay = 4;
  s.country(2).king = 7;
  s.country(2).soldiers = 1200;
  s.country(4).king = 0;
  s.country(4).soldiers = 1;
  EXPECT_EQ(DescribeBattle(s),
            "攻撃側3番国　国王ベルネク　兵士1200人、守備側5番国　国王無名将軍　兵士1人、4日目（全10日）");
}

TEST(CountrySpeech, NoCountryOutsideTheMap) {
  const GameState s = Roster();
  EXPECT_EQ(DescribeCountry(s, -1, true), "");
  EXPECT_EQ(DescribeCountry(s, 20, true), "");
  EXPECT_EQ(BorderList(20), "");
}

struct SliderCase {
  DialogId dialog;
  int row, value, max;
  const char* name;
  const char* amount;
};

TEST(DialogSpeech, ASliderIsNamedByItsGoodsAndTellsTheAmountNotTheStep) {
  // Gold and food move by 10 a step, soldiers by 1.
  const SliderCase cases[] = {
      {DialogId::KOME, 0, 30, 2500, "食糧", "食糧300（最大25000）"},
      {DialogId::HEI, 0, 7, 80, "雇う兵士", "兵士7人（最大80人）"},
      {DialogId::INPUT, 0, 0, 120, "金", "金0（最大1200）"},
      {DialogId::INPUT, 1, 999, 999, "食糧", "食糧9990（最大9990）"},
      {DialogId::INPUT, 2, 12, 300, "兵士", "兵士12人（最大300人）"},
  };
  for (const SliderCase& c : cases) {
    QuantityDialog dlg;
    dlg.rows.assign(static_cast<std::size_t>(c.row + 1), SliderRow{});
    dlg.rows.back().value = c.value;
    dlg.rows.back().max = c.max;
    EXPECT_EQ(SliderName(c.dialog, c.row), c.name);
    EXPECT_EQ(SliderAmount(dlg, c.dialog, c.row), c.amount);
  }
  EXPECT_EQ(SliderAmount(QuantityDialog{}, DialogId::KOME, 0), "");
}

TEST(Announcer, APanelTextIsOneSpokenLine) {
  EXPECT_EQ(SpokenText("2番国は\r\n考え中です\r\n"), "2番国は 考え中です");
  EXPECT_EQ(SpokenText(""), "");
  // The strip's dots between figures are pauses, not words.
  EXPECT_EQ(SpokenAdvice("Country 1 \u00B7 gold 1000 \u00B7 food 8000\nDevelop: 60 gold"),
            "Country 1, gold 1000, food 8000 Develop: 60 gold");
}

// The strip's arrow from a figure to what it becomes is said as a word, not as "right arrow".
TEST(Announcer, TheStripsArrowIsSaidAsAWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"土地開発：金100で開発度50％→57％（手番終了）", "土地開発：金100で開発度50％ から 57％（手番終了）"},
      {"食糧10で金1：金5000→5001　食糧30000→29990", "食糧10で金1：金5000 から 5001　食糧30000 から 29990"},
      {"development 50% → 57%", "development 50% から 57%"},
      {"→", " から "},
  };
  for (const auto& [strip, said] : cases) EXPECT_EQ(SpokenAdvice(strip), said) << strip;
}

struct Announced : ::testing::Test {
  test::TestGame t;
  Game& g = t.g;
  SpeechMemo memo;
  void SetUp() override { test::StartNewGame(t, 0, 0, 0); }
};

TEST_F(Announced, EachNewMessageOnceAndATurnWhenItChanges) {
  g.s.phase = phase::Command;
  g.s.currentCountry = 1;
  ShowMessage(g, "一つめ\r\nの知らせ");
  EXPECT_EQ(NextAnnouncement(g, memo).rfind("2番国の手番 一つめ の知らせ", 0), 0u);
  // Nothing new: nothing said, however often the window asks.
  EXPECT_EQ(NextAnnouncement(g, memo), "");
  // The same text shown again is no news; another one is.
  ShowMessage(g, "一つめ\r\nの知らせ");
  EXPECT_EQ(NextAnnouncement(g, memo), "");
  // A turn that changes before its message is told with it, not alone.
  g.s.currentCountry = 2;
  EXPECT_EQ(NextAnnouncement(g, memo), "");
  ShowMessage(g, "二つめ");
  EXPECT_EQ(NextAnnouncement(g, memo).rfind("3番国の手番 二つめ", 0), 0u);
}

// Each step of the real turn cycle as the window asks after it. A computer's turn begins
// and ends in one step, and the panel's "N番国戦略中" is its word on whose turn it was: the
// next country, already current, has not begun, and its number would be said wrongly.
TEST_F(Announced, EachTurnIsToldOnceAndForTheCountryWhoseTurnItIs) {
  // Force 0 holds country 1 alone; every country has as many soldiers and no food, so no
  // computer invades.
  test::RunOutWait(t);
  for (int c = 0; c < kCountries; ++c) {
    g.s.country(c).owner = c == 0 ? 0 : 1 + c % 3;
    g.s.country(c).soldiers = 1000;
    g.s.country(c).food = 0;
    g.s.country(c).truceMonths = 0;
  }
  g.s.currentCountry = 17;
  g.s.phase = phase::NextTurn;
  (void)NextAnnouncement(g, memo);
  const char* told[] = {" 18番国戦略中", " 19番国戦略中", " 20番国戦略中"};
  for (const char* words : told) {
    AutoTick(g);
    ASSERT_EQ(g.s.phase, phase::NextTurn);
    EXPECT_EQ(NextAnnouncement(g, memo), words);
  }
  AutoTick(g);
  ASSERT_EQ(g.s.phase, phase::Command);
  const std::string first = NextAnnouncement(g, memo);
  EXPECT_EQ(first.rfind("1番国の手番 ザンバル様、 1番国（国王", 0), 0u) << first;
}

TEST_F(Announced, TheAdvisersLineComesWithANewMessageOnlyWhenItIsNew) {
  g.ui.aids.advice = "予想：攻撃側の勝ち\n2行め";
  ShowMessage(g, "1日目");
  const std::string first = NextAnnouncement(g, memo);
  EXPECT_NE(first.find("1日目 予想：攻撃側の勝ち"), std::string::npos) << first;
  EXPECT_EQ(first.find("2行め"), std::string::npos) << first;
  ShowMessage(g, "2日目");
  EXPECT_EQ(NextAnnouncement(g, memo).find("予想"), std::string::npos);
}

TEST_F(Announced, AMonthsIncomeIsTold) {
  (void)NextAnnouncement(g, memo);
  g.chronicle.addIncome(1560, 5, "収穫の行", "収穫：3か国で食糧1200");
  EXPECT_EQ(NextAnnouncement(g, memo), "収穫：3か国で食糧1200");
  EXPECT_EQ(NextAnnouncement(g, memo), "");
}

}  // namespace
}  // namespace zolga
