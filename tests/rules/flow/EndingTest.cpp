// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Music.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"
#include "flow/Ending.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/battle/BattleSetup.h"
#include "view/MapView.h"

namespace zolga {
namespace {

// Builds n ideographic spaces (U+3000), each three bytes in UTF-8, so n counts characters and not
// bytes. Zero or less gives an empty string.
std::string Spaces(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\u3000";
  return out;
}

// Puts the line break between lines only, never after the last, so a page of one line is that line
// unchanged. The comparison with the message is exact, and a trailing break would fail it.
std::string Page(std::vector<std::string> lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
  return out;
}

// The thirteen pages for the leader of force 1, in order.
std::vector<std::string> ExpectedPages() {
  const std::string title = "\uFF1C\u30BE\u30EB\u30AC\uFF1E";  // ＜ゾルガ＞
  const std::string role = Spaces(5), name = Spaces(7);
  const std::string torvan = name + "トルヴァン";
  return {
      "見事にロクセイは全土を統一したのであった",
      Page({title}),
      Page({title, role + "原作\u3000トルヴァン『ゾルガ』"}),
      Page({title, role + "キャラクターデザイン", torvan}),
      Page({title, role + "マップデザイン", torvan}),
      Page({title, role + "アイコンデザイン", torvan}),
      Page({title, role + "プログラム", torvan}),
      Page({title, role + "アドバイザー", name + "ケスリカ"}),
      Page({title, role + "サンクス", name + "モンデラ", name + "ピルカノ", name + "サブロネ"}),
      Page({title, role + "ディレクター", torvan}),
      Page({title, role + "プロデューサー", torvan}),
      Page({title, role + "エグゼグプロデューサー", torvan}),
      Page({title, role + "制作", name + "\uFF3A\uFF55\uFF4C\uFF4D"}),  // Ｚｕｌｍ
  };
}

// Brings a game to its last conquest or straight to full ownership, then follows it through the
// victory picture and the staff roll to the end state. The helpers rely on the pattern pictures,
// whose pixels can be computed from their coordinates.
class Ending : public ::testing::Test {
 protected:
  // Has to stay the first member: g and s are references into it and are bound in order of
  // declaration.
  test::TestGame t;
  Game& g = t.g;
  GameState& s = t.g.s;

  // The user plays force 1 and owns everything but the country at index `last`.
  void OwnAllBut(int last, int lastOwner, int lastKing) {
    // ExpectVictoryScreen compares the map with computed face pixels, so these pictures must be in
    // place before the ending draws anything.
    test::UsePatternPictures(g.pics);
    test::SetUpWorld(t.g, 1, 1);
    // Passing force 1 as the owner leaves no rival at all; the staff roll tests use that to reach
    // the ending without a battle.
    s.country(last).owner = lastOwner;
    s.country(last).king = lastKing;
    s.country(last).soldiers = 1;
  }

  // Fights round after round until the battle menu disappears. The limit of 20 keeps a battle that
  // never ends from hanging the test; the phase check after it then fails instead.
  void FightUntilOver() {
    for (int i = 0; i < 20 && g.ui.frame(fraIKUSA).visible; ++i) ClickButton(g, fraIKUSA, Fight);
  }

  // Expects the portrait of hero 2, the user's leader, stretched from 64 by 64 over the whole 320
  // by 240 map, with the victory track playing and neither menus nor OK in the way.
  void ExpectVictoryScreen() {
    EXPECT_EQ(s.phase, phase::Victory);
    const Point o = faceOrigin(2);
    EXPECT_EQ(g.ui.picMAIN,
              test::BlownUp(320, 240, 64, 64, [&](int x, int y) { return test::FacePixel(o.x + x, o.y + y); }));
    // By hand: each face column covers five map columns, each face row 3 or 4 map rows.
    EXPECT_EQ(g.ui.picMAIN.at(4, 3), test::FacePixel(128, 0));
    // Column 5 / 5 = 1 and row 4 * 64 / 240 = 1.07, rounded down to 1, give face pixel (1, 1). The
    // face starts at (128, 0) in the sheet, hence (129, 1).
    EXPECT_EQ(g.ui.picMAIN.at(5, 4), test::FacePixel(129, 1));
    EXPECT_EQ(g.ui.picMAIN.at(319, 239), test::FacePixel(191, 63));
    EXPECT_EQ(g.currentTrack, "/game/Bgm14.Dat");
    for (FrameId f : kMenuGroup) EXPECT_FALSE(g.ui.frame(f).visible);
    EXPECT_FALSE(g.ui.okVisible);
  }
};

// The last country falls with its general: OK settles, the turn ends, and the ending
// starts within the same month even from country 20.
TEST_F(Ending, LastConquestOfAGeneralStartsTheEnding) {
  OwnAllBut(18, 3, 9);
  // Country 19 of force 1 meets country 18 of force 3, the only one not yet owned, with 5000
  // soldiers against 1.
  test::SetUpSides(s, {19, 1, 2, 5000, 50}, {18, 3, 9, 1});
  s.month = 11;
  StartBattle(g);
  ClickOk(g);
  FightUntilOver();
  EXPECT_EQ(s.phase, phase::Settlement);
  ClickOk(g);
  ExpectVictoryScreen();
  // Index 19 is the last country to move in a month. The ending has to start before the turn
  // passes on, or the month would no longer be 11.
  EXPECT_EQ(s.currentCountry, 19);
  EXPECT_EQ(s.month, 11);
  EXPECT_EQ(s.year, 1560);

  // The ending itself shows only the picture; the first page of text needs a tick, which also
  // moves the phase on by one.
  AutoTick(g);
  EXPECT_EQ(g.ui.lblMES.text, "見事にロクセイは全土を統一したのであった");
  EXPECT_EQ(s.phase, phase::Victory + 1);
}

TEST_F(Ending, KillingTheLastRivalLeaderWaitsForOkThenStartsTheEnding) {
  OwnAllBut(7, 3, 4);
  // Leaves force 3 a second country that is not fought over. It must fall to force 1 with the
  // death of the leader, since otherwise a rival would remain and no ending could start.
  s.country(12).owner = 3;
  test::SetUpSides(s, {6, 1, 2, 5000, 50}, {7, 3, 4, 1});
  StartBattle(g);
  ClickOk(g);
  FightUntilOver();
  ClickOk(g);
  // The takeover is reported first, so one more OK is needed here than after the fall of a
  // general.
  EXPECT_EQ(s.phase, phase::ResultShown);
  EXPECT_EQ(s.country(12).owner, 1);
  ClickOk(g);
  ExpectVictoryScreen();
  EXPECT_EQ(s.currentCountry, 6);
}

TEST_F(Ending, StaffRollRunsItsPagesOneWaitApartIntoTheEndState) {
  OwnAllBut(0, 1, 0);
  s.phase = phase::NextTurn;
  // Redrawing the map also checks for the end of the game, so full ownership leads to Victory
  // without a tick.
  RefreshMap(g);
  ASSERT_EQ(s.phase, phase::Victory);
  const Surface face = g.ui.picMAIN;

  std::vector<std::string> pages;
  for (int page = 0; page < 13; ++page) {
    AutoTick(g);
    pages.push_back(g.ui.lblMES.text);
    // The phase counts the pages: after page 0 it is Victory + 1, after page 11 Victory + 12, and
    // the thirteenth page goes to GameOver instead.
    EXPECT_EQ(s.phase, page < 12 ? phase::Victory + page + 1 : phase::GameOver);
    EXPECT_TRUE(g.ui.timWAIT);
    // Three second changes are not enough: the page stays.
    for (int i = 0; i < 3; ++i) {
      t.clock.tick();
      WaitTick(g);
      // A tick during the wait must not turn the page, so it is tried after each of the three
      // second changes.
      AutoTick(g);
      EXPECT_EQ(g.ui.lblMES.text, pages.back());
    }
    // The fourth change of second ends the wait, and the next tick may then show the next page.
    t.clock.tick();
    WaitTick(g);
    EXPECT_FALSE(g.ui.timWAIT);
  }
  EXPECT_EQ(pages, ExpectedPages());
  EXPECT_EQ(g.ui.picMAIN, face);

  // The end state: ticks only keep the victory track looping.
  t.music.stopped = true;
  const std::size_t commands = t.music.log.size();
  AutoTick(g);
  EXPECT_EQ(s.phase, phase::GameOver);
  // Exactly one command, so the stopped track is started again without being opened anew.
  EXPECT_EQ(t.music.log.size(), commands + 1);
  EXPECT_EQ(t.music.log.back(), "play");
  EXPECT_EQ(g.ui.lblMES.text, pages.back());
}

TEST_F(Ending, EndStateIgnoresClicksAndKeys) {
  OwnAllBut(0, 1, 0);
  s.phase = phase::NextTurn;
  RefreshMap(g);
  // Thirteen passes are enough, one for each page and its wait. The limit only stops a staff roll
  // that never ends.
  for (int i = 0; i < 100 && s.phase != phase::GameOver; ++i) {
    AutoTick(g);
    test::RunOutWait(t);
  }
  ASSERT_EQ(s.phase, phase::GameOver);
  // Copies of state and display, taken before the inputs, so that later changes cannot reach the
  // values compared.
  const GameState before = s;
  const Display shown = g.ui;
  for (int f = 0; f < kFrameCount; ++f)
    for (int i = 0; i < 5; ++i) ClickButton(g, static_cast<FrameId>(f), i);
  // Codes 49 to 57 are the digits 1 to 9 of the main keyboard, 97 to 105 those of the keypad, and
  // 13 is Enter.
  for (int key = 49; key <= 57; ++key) KeyHandler(g, key);
  for (int key = 97; key <= 105; ++key) KeyHandler(g, key);
  KeyHandler(g, 13);
  ClickOk(g);
  // Clicks on a country's marker, where a map pick would be accepted if one were open, with both
  // mouse buttons.
  const MarkerPos m = MarkerTable[3];
  MapMouseDown(g, true, m.x + 4, m.y + 4);
  MapMouseDown(g, false, m.x + 4, m.y + 4);
  AutoTick(g);
  EXPECT_EQ(s.phase, phase::GameOver);
  EXPECT_EQ(s.currentCountry, before.currentCountry);
  EXPECT_EQ(g.ui.lblMES.text, shown.lblMES.text);
  EXPECT_EQ(g.ui.picMAIN, shown.picMAIN);
  for (int f = 0; f < kFrameCount; ++f)
    EXPECT_EQ(g.ui.frames[static_cast<std::size_t>(f)].visible, shown.frames[static_cast<std::size_t>(f)].visible);
  EXPECT_FALSE(g.ui.okVisible);
}

TEST(EndCheck, DefeatIsRecognisedOnlyOncePlayHasStarted) {
  struct Case {
    int phase;
    bool ownsOne;
    bool wasDefeated;
    bool defeated;
  };
  // Owning nothing is normal before a force has been chosen, so the first three phases must not
  // count as defeat. The last case starts with the flag set and one country owned: the check has
  // to clear it again.
  const Case cases[] = {
      {phase::Title, false, false, false},    {phase::PickForce, false, false, false},
      {phase::AnswerForce, false, false, false}, {phase::NextTurn, false, false, true},
      {phase::ResultShown, false, false, true}, {phase::NextTurn, true, true, false},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    GameState& s = t.g.s;
    // All countries go to force 2 while the user plays force 0, so the user owns nothing unless
    // the case hands over country 13.
    test::SetUpWorld(t.g, 2, 0);
    if (c.ownsOne) s.country(13).owner = 0;
    s.phase = c.phase;
    s.playerDefeated = c.wasDefeated;
    CheckGameEnd(t.g);
    EXPECT_EQ(s.playerDefeated, c.defeated) << "phase " << c.phase;
    // The check records a defeat in the flag alone; the phase stays as it was.
    EXPECT_EQ(s.phase, c.phase);
  }
}

TEST(EndCheck, DefeatTextNamesTheLeaderAndTheCountryAndTheTrackPlaysOnce) {
  test::TestGame t;
  GameState& s = t.g.s;
  test::SetUpWorld(t.g, 2, 0);
  // Countries are counted from 0 but named from 1, so index 7 appears as 8 in the text.
  s.currentCountry = 7;
  ShowDefeat(t.g);
  EXPECT_EQ(t.g.ui.lblMES.text, "ザンバルは志なかばにして息絶えた\r\n 8番国戦略中");
  EXPECT_EQ(t.g.currentTrack, "/game/Bgm15.Dat");
  const std::size_t commands = t.music.log.size();
  s.currentCountry = 8;
  ShowDefeat(t.g);
  EXPECT_EQ(t.g.ui.lblMES.text, "ザンバルは志なかばにして息絶えた\r\n 9番国戦略中");
  // The second call renews the text for the new country but sends no music command, because the
  // defeat track is already the current one.
  EXPECT_EQ(t.music.log.size(), commands);
}

}  // namespace
}  // namespace zolga
