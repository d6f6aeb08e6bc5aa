// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "flow/Calendar.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"
#include "support/Fixtures.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

// Follows the turn from country to country and across the month's end: what a turn does as it
// starts, how it passes on, and what the calendar brings in. The calendar tests call MonthEnd or
// AdvanceTurn directly. The others play as the user does: button 3 of fraKUNI ends the turn and
// moves currentCountry at once, and the next AutoTick starts the turn that is due. Countries and
// months count from 0 in the state and from 1 in the texts.
struct TurnCycle : test::NewGameAtFirstTurn {};

TEST_F(TurnCycle, HarvestWhenTheSeventhMonthBeginsTaxWhenTheYearTurns) {
  struct Case {
    int monthBefore;
    int yearAfter, monthAfter;
    int food, gold;  // after, for a country at 50 % / 60 % with 1000 food and 1000 gold
  } cases[] = {
      {4, 1560, 5, 1000, 1000},
      {5, 1560, 6, 1000 + 5 * 60 * 50, 1000},
      {10, 1560, 11, 1000, 1000},
      {11, 1561, 0, 1000, 1000 + 5 * 60},
  };
  // The cases share country 7, so each round sets its figures again; otherwise the income of an
  // earlier case would still be in them.
  for (const Case& c : cases) {
    g.s.year = 1560;
    g.s.month = c.monthBefore;
    Country& k = g.s.country(7);
    k.food = 1000;
    k.gold = 1000;
    k.development = 50;
    k.publicOrder = 60;
    // The harvest is 5 * publicOrder * development, here 5 * 60 * 50 = 15000, paid as month 5
    // becomes 6. The tax is 5 * publicOrder = 300, paid as month 11 becomes 0.
    MonthEnd(g);
    EXPECT_EQ(g.s.year, c.yearAfter);
    EXPECT_EQ(g.s.month, c.monthAfter);
    EXPECT_EQ(k.food, c.food) << c.monthBefore;
    EXPECT_EQ(k.gold, c.gold) << c.monthBefore;
  }
}

TEST_F(TurnCycle, IncomeStopsAtTheCap) {
  Country& k = g.s.country(2);
  k.development = 100;
  k.publicOrder = 100;
  k.food = 99999;
  // Below the cap on purpose: the tax of 5 * 100 = 500 would make 100300, so the sum must be cut
  // to 99999 and not refused. The harvest of 50000 meets food that is already full.
  k.gold = 99800;
  g.s.month = 5;
  MonthEnd(g);
  EXPECT_EQ(k.food, 99999);
  g.s.month = 11;
  MonthEnd(g);
  EXPECT_EQ(k.gold, 99999);
}

TEST_F(TurnCycle, CountryTwentyMovesLastThenTheMonthEndsAndCountryOneFollows) {
  // Index 19 is country 20, the last to move. Advancing from it wraps to index 0 and ends the
  // month, and month 11 also carries into the year.
  g.s.currentCountry = 19;
  g.s.month = 11;
  g.s.year = 1565;
  AdvanceTurn(g);
  EXPECT_EQ(g.s.currentCountry, 0);
  EXPECT_EQ(g.s.month, 0);
  EXPECT_EQ(g.s.year, 1566);
  EXPECT_EQ(g.ui.lblYEAR.text, " 1566年");
  EXPECT_EQ(g.ui.lblMONTH.text, " 1月");
  EXPECT_EQ(g.s.phase, phase::NextTurn);
}

TEST_F(TurnCycle, EveryTurnCountsItsOwnTruceDown) {
  g.s.country(0).truceMonths = 3;
  AutoTick(g);  // country 1's turn, the user's
  EXPECT_EQ(g.s.country(0).truceMonths, 2);
  g.s.country(0).truceMonths = 0;
  // Passing the turn on makes the next tick country 2's, which must leave the finished truce of
  // country 1 at 0.
  ClickButton(g, fraKUNI, 3);
  AutoTick(g);
  EXPECT_EQ(g.s.country(0).truceMonths, 0);
}

TEST_F(TurnCycle, TheUsersTurnPlaysTheEffectDrawsThePanelAndChoosesTheTrack) {
  AutoTick(g);
  EXPECT_EQ(g.s.phase, phase::Command);
  // Fatal on failure, since the next line reads the first entry.
  ASSERT_EQ(t.effect.played.size(), 1u);
  EXPECT_EQ(t.effect.played[0], "/game/Sn01.Dat");
  EXPECT_EQ(g.currentTrack, "/game/Bgm03.Dat");
  // The corner panel: frame, then the leader's face and the king's face.
  EXPECT_EQ(g.ui.picMAIN.at(190 + 10, 160 + 10), g.pics.faces.at(64 + 10, 10));  // hero 1
  EXPECT_EQ(g.ui.picMAIN.at(256 + 10, 160 + 10), g.pics.faces.at(0 + 10, 10));   // hero 0 rules country 1
  // x = 254 lies between the two faces: the first starts at 190 and is 64 wide, the second starts
  // at 256. The frame's own picture must show there.
  EXPECT_EQ(g.ui.picMAIN.at(190 + 64, 160 + 70), g.pics.rulerFrame.at(64, 70));
  EXPECT_TRUE(g.ui.frame(fraKUNI).visible);
  EXPECT_EQ(g.ui.lblMES.text,
            "ザンバル様、 1番国（国王無名将軍）にご命令を\r\n金 1000　食糧 8000\r\n土地開発度 30％　治安度 45％\r\n"
            "兵士 1200人　兵士訓練度 30％");
}

TEST_F(TurnCycle, HeroSevensCountryHasItsOwnTrackAndTheNextTurnRestartsTheForceTrack) {
  // Scenario 1: country 3 (index 2) is ruled by hero 7 for force 0.
  AutoTick(g);
  ASSERT_EQ(g.currentTrack, "/game/Bgm03.Dat");
  ClickButton(g, fraKUNI, 3);
  AutoTick(g);  // country 2
  ClickButton(g, fraKUNI, 3);
  // Drops what the first two turns sent, so the comparison at the end sees only the change to hero
  // 7's track and the change back.
  t.music.log.clear();
  AutoTick(g);  // country 3
  EXPECT_EQ(g.currentTrack, "/game/Bgm02.Dat");
  ClickButton(g, fraKUNI, 3);
  AutoTick(g);  // country 4 belongs to force 3: the computer's turn
  ClickButton(g, fraKUNI, 3);
  AutoTick(g);  // country 5
  EXPECT_EQ(g.currentTrack, "/game/Bgm03.Dat");
  // A change of track is stop, close, open, play, in that order. Eight entries mean exactly two
  // changes, with no needless restart between them.
  EXPECT_EQ(t.music.log, (std::vector<std::string>{"stop", "close", "open /game/Bgm02.Dat", "play", "stop", "close",
                                                   "open /game/Bgm03.Dat", "play"}));
}

TEST_F(TurnCycle, WaitingAPressOfTimingDoesNotCarryIntoTheNextTurn) {
  AutoTick(g);
  ClickButton(g, fraKUNI, 3);
  EXPECT_EQ(g.s.currentCountry, 1);
  // The state menu is still shown until the next tick: a second press does nothing.
  ClickButton(g, fraKUNI, 3);
  EXPECT_EQ(g.s.currentCountry, 1);
}

}  // namespace
}  // namespace zolga
