// SPDX-License-Identifier: GPL-3.0-or-later
// What the strip says a command costs and gives, against the command carried out.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "rules/commands/UserTurnFixture.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {
namespace {

using test::kEnemyNeighbour;
using test::kHome;
using test::kOwnNeighbour;

// What land development or city inspection costs, whether the gold pays for it, and
// the figure it leaves.
struct Work {
  int cost;
  bool canAfford;
  int after;
};

// A king and the figures of the country he rules, as the turn starts, and what each
// command would give, worked by hand: a figure gains floor((ability + experience) / 10)
// + 1 up to 100, development costing 2 and inspection 10 gold a point it stands at;
// hiring takes all the gold pays for at 10 a soldier, the training blended with 30; the
// food sells whole tens at a gold for ten; an invasion needs 2 food a soldier.
struct Ruler {
  const char* what;
  int king;
  int experience;
  int gold, food, development, publicOrder, soldiers, training;
  Work develop, inspect;
  int trainedTo;
  int hireMost, soldiersHired, trainingHired;
  int foodSold, goldForFood;
  int invasionFood;
  bool canInvade;
};

// A ruler to a row.
// clang-format off
const Ruler kRulers[] = {
    // ザンバル: politics 67, leadership 81, combat 100. Hiring 300 to 3500 soldiers:
    // 3200/3500 × 80 + 300/3500 × 30 = 75.71.
    {"the leader with the scenario's figures", 1, 0, 3000, 25000, 55, 50, 3200, 80, {110, true, 62},
     {500, true, 59}, 91, 300, 3500, 75, 25000, 2500, 6400, true},
    // ポルコフ: 99, 100 and 98 with 57 experience gain 16 each, cut at 100. 900 hired to
    // 10890, kept at 9999: 9990/10890 × 99 + 900/10890 × 30 = 93.30.
    {"an able king near the caps", 6, 57, 9000, 40000, 95, 97, 9990, 99, {190, true, 100}, {970, true, 100}, 100,
     900, 9999, 93, 40000, 4000, 19980, true},
    // The nameless general's 30 gains 4. 150 hired to 190: 40/190 × 10 + 150/190 × 30 = 25.79.
    {"the nameless general", 0, 0, 1500, 3000, 12, 3, 40, 10, {24, true, 16}, {30, true, 7}, 14, 150, 190, 25, 3000,
     300, 80, true},
    // ベルネク: combat 2 with 300 experience gains 31; 9 gold buys nothing, 5 food feeds
    // no invasion and sells for nothing.
    {"a poor country", 7, 300, 9, 5, 40, 60, 100, 30, {80, false, 40}, {600, false, 60}, 61, 0, 100, 30, 0, 0, 200,
     false},
};
// clang-format on

struct PickAdvice : test::UserTurn {};

// UserTurn is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct CommandAdvice : test::UserTurn, ::testing::WithParamInterface<Ruler> {
  void SetUp() override {
    // The turn starts first and the row's figures go in afterwards, so the strip and the commands
    // both work from exactly these numbers.
    StartTurnOf(kHome);
    const Ruler& r = GetParam();
    Country& c = here();
    c.king = r.king;
    c.gold = r.gold;
    c.food = r.food;
    c.development = r.development;
    c.publicOrder = r.publicOrder;
    c.soldiers = r.soldiers;
    c.training = r.training;
    // Comes after c.king is set, so that the experience goes to the row's king and not to the one
    // who ruled before.
    kingHere().experience = static_cast<std::int16_t>(r.experience);
  }
  // The strip's second line while the mouse rests on a menu's button.
  std::string Pointing(FrameId f, int button) {
    PointAtButton(g, f, button);
    const std::string& advice = g.ui.aids.advice;
    // Without a line break find gives npos, and npos + 1 wraps to 0, so a strip of one line is
    // returned whole.
    return advice.substr(advice.find('\n') + 1);
  }
  // A copy, taken just before a command, because the command changes the country in place.
  Country before;
};

// Land development and city inspection: the gold taken and the figure's rise, or the refusal.
TEST_P(CommandAdvice, ImprovementsCostAndGiveWhatTheStripSays) {
  struct Row {
    int button;
    int Country::*figure;
    Work Ruler::*work;
    const char* buys;
    const char* lacks;
  };
  const Row rows[] = {
      {0, &Country::development, &Ruler::develop, "土地開発：金%1$dで開発度%2$d％→%3$d％（手番終了）",
       "土地開発：金%1$dが要りますが、%2$dしかありません"},
      {1, &Country::publicOrder, &Ruler::inspect, "市街視察：金%1$dで治安度%2$d％→%3$d％（手番終了）",
       "市街視察：金%1$dが要りますが、%2$dしかありません"},
  };
  for (const Row& row : rows) {
    SetUp();
    const Ruler& r = GetParam();
    const Work& w = r.*row.work;
    Press(fraKUNI, 0);
    const std::string said = Pointing(fraSEIZI, row.button);
    before = here();
    Press(fraSEIZI, row.button);
    Yes();
    if (w.canAfford) {
      EXPECT_EQ(said, FormatPlain(row.buys, {w.cost, before.*row.figure, w.after}));
      EXPECT_EQ(here().gold, r.gold - w.cost);
    } else {
      EXPECT_EQ(said, FormatPlain(row.lacks, {w.cost, r.gold}));
      EXPECT_EQ(here().gold, r.gold);
    }
    EXPECT_EQ(here().*row.figure, w.after);
  }
}

TEST_P(CommandAdvice, TrainingGivesWhatTheStripSays) {
  Press(fraKUNI, 1);
  const std::string said = Pointing(fraGUNZI, 2);
  before = here();
  Press(fraGUNZI, 2);
  Yes();
  EXPECT_EQ(said, FormatPlain("訓練：費用なしで訓練度%1$d％→%2$d％（手番終了）",
                              {GetParam().training, GetParam().trainedTo}));
  EXPECT_EQ(here().training, GetParam().trainedTo);
  EXPECT_EQ(here().gold, before.gold);
}

TEST_P(CommandAdvice, HiringAllTheGoldPaysForGivesWhatTheStripSays) {
  Press(fraKUNI, 1);
  const std::string said = Pointing(fraGUNZI, 1);
  before = here();
  Press(fraGUNZI, 1);
  SliderAll(g, DialogId::HEI, 0);
  const int hired = g.ui.frmHEI.rows[0].value;
  DialogOk(g, DialogId::HEI);
  // The question and the dialog tell the same as the result.
  const std::string asked = g.ui.aids.advice.substr(g.ui.aids.advice.find('\n') + 1);
  Yes();
  EXPECT_EQ(said, FormatPlain("徴兵：1人につき金10、最大%1$d人。全員なら兵士%2$d人　訓練度%3$d％→%4$d％（手番終了）",
                         {hired, here().soldiers, before.training, here().training}));
  EXPECT_EQ(asked, FormatPlain("兵士%1$d人で金%2$d：兵士%3$d人　訓練度%4$d％→%5$d％",
                          {hired, before.gold - here().gold, here().soldiers, before.training, here().training}));

  const Ruler& r = GetParam();
  EXPECT_EQ(hired, r.hireMost);
  EXPECT_EQ(here().gold, r.gold - 10 * r.hireMost);
  EXPECT_EQ(here().soldiers, r.soldiersHired);
  EXPECT_EQ(here().training, r.trainingHired);
}

TEST_P(CommandAdvice, SellingAllTheFoodGivesWhatTheStripSays) {
  Press(fraKUNI, 0);
  const std::string said = Pointing(fraSEIZI, 3);
  before = here();
  Press(fraSEIZI, 3);
  SliderAll(g, DialogId::KOME, 0);
  DialogOk(g, DialogId::KOME);
  Yes();
  const Ruler& r = GetParam();
  EXPECT_EQ(said, FormatPlain("食糧売却：食糧10につき金1。全部の%1$dなら金%2$d（手番は続きます）",
                              {r.foodSold, r.goldForFood}));
  EXPECT_EQ(here().food, r.food - r.foodSold);
  EXPECT_EQ(here().gold, r.gold + r.goldForFood);
}

TEST_P(CommandAdvice, AnInvasionTakesTheFoodTheStripSays) {
  Press(fraKUNI, 1);
  const std::string said = Pointing(fraGUNZI, 0);
  before = here();
  Press(fraGUNZI, 0);
  Yes();
  const Ruler& r = GetParam();
  if (!r.canInvade) {
    EXPECT_EQ(said, FormatPlain("侵攻：食糧%1$dが要りますが、%2$dしかありません", {r.invasionFood, r.food}));
    EXPECT_TRUE(g.ui.okVisible);
    EXPECT_EQ(g.s.phase, phase::InvadeFood);
    return;
  }
  Pick(kEnemyNeighbour);
  Yes();
  EXPECT_EQ(said, FormatPlain("侵攻：食糧%1$d（所持%2$d）を携えて、隣の敵国に攻め込みます", {r.invasionFood, r.food}));
  EXPECT_EQ(here().food, r.food - r.invasionFood);
}

TEST_P(CommandAdvice, ATransportDeliversWhatTheStripSays) {
  // The kings' exchange agreed to or not: told with the arrival, and made with it.
  struct Row {
    bool swap;
    const char* arrival;
  };
  for (const Row row : {Row{true, "国王を入れ替え、%1$d番国は金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります"},
                        Row{false, "%1$d番国は　金%2$d　食糧%3$d　兵士%4$d人　訓練度%5$d％になります"}}) {
    SCOPED_TRACE(row.swap);
    SetUp();
    const int kingThere = country(kOwnNeighbour).king;
    Press(fraKUNI, 0);
    Press(fraSEIZI, 2);
    Pick(kOwnNeighbour);
    row.swap ? Yes() : No();
    for (int r = 0; r < 3; ++r) SliderAll(g, DialogId::INPUT, r);
    RefreshAdvice(g);  // as the window does after a slider moves
    const std::string chosen = g.ui.aids.advice.substr(g.ui.aids.advice.find('\n') + 1);
    DialogOk(g, DialogId::INPUT);
    const std::string asked = g.ui.aids.advice.substr(g.ui.aids.advice.find('\n') + 1);
    Yes();
    const Country& to = country(kOwnNeighbour);
    EXPECT_EQ(to.king, row.swap ? GetParam().king : kingThere);
    const std::string arrived =
        FormatPlain(row.arrival, {kOwnNeighbour + 1, to.gold, to.food, to.soldiers, to.training});
    EXPECT_EQ(chosen, arrived);
    EXPECT_EQ(asked, arrived);
  }
}

// The question's two answers, each told where it is pointed at: 可 what the command does,
// 否 that nothing changes; and 否 changes nothing.
TEST_P(CommandAdvice, EachAnswerOfTheQuestionIsToldWhereItIsPointedAt) {
  const Ruler& r = GetParam();
  const std::string develop =
      r.develop.canAfford ? FormatPlain("土地開発：金%1$dで開発度%2$d％→%3$d％（手番終了）",
                                        {r.develop.cost, r.development, r.develop.after})
                          : FormatPlain("土地開発：金%1$dが要りますが、%2$dしかありません", {r.develop.cost, r.gold});
  struct Row {
    FrameId menu, commands;
    int menuButton, command;
    std::string yes;
  };
  const Row rows[] = {
      {fraKUNI, fraSEIZI, 0, 0, develop},
      {fraKUNI, fraGUNZI, 1, 2,
       FormatPlain("訓練：費用なしで訓練度%1$d％→%2$d％（手番終了）", {r.training, r.trainedTo})},
  };
  for (const Row& row : rows) {
    SetUp();
    Press(row.menu, row.menuButton);
    Press(row.commands, row.command);
    ASSERT_TRUE(Shown(fraKAHI));
    EXPECT_EQ(Pointing(fraKAHI, 0), row.yes);
    EXPECT_EQ(Pointing(fraKAHI, 1), "否：何も変えずにメニューに戻ります");
    No();
    EXPECT_EQ(here().gold, r.gold);
    EXPECT_EQ(here().development, r.development);
    EXPECT_EQ(here().training, r.training);
  }
}

void PrintTo(const Ruler& r, std::ostream* os) { *os << r.what; }

// While a refused pick waits for OK, the pointer no longer picks: what the strip tells
// does not hang on the country it was on.
TEST_F(PickAdvice, ARefusedPickWaitingForOkTellsNothingOfTheCountryUnderThePointer) {
  struct Row {
    const char* what;
    FrameId menu, commands;
    int menuButton, command;
    bool askFood;
    int refused;
  };
  const Row rows[] = {
      {"an invasion of our own country", fraKUNI, fraGUNZI, 1, 0, true, kOwnNeighbour},
      {"an invasion far away", fraKUNI, fraGUNZI, 1, 0, true, test::kEnemyFar},
      {"a transport to the enemy", fraKUNI, fraSEIZI, 0, 2, false, kEnemyNeighbour},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    Press(row.menu, row.menuButton);
    Press(row.commands, row.command);
    if (row.askFood) Yes();
    const Country& c = country(row.refused);
    MapMouseMove(g, c.markerX + 4, c.markerY + 4);
    Pick(row.refused);
    ASSERT_TRUE(g.ui.okVisible);
    ASSERT_EQ(g.s.pickedCountry, row.refused);
    ASSERT_FALSE(g.ui.lblMAPNO.text.empty());
    const std::string told = g.ui.aids.advice;
    // The same moment with the pointer off the map.
    g.ui.lblMAPNO.text.clear();
    g.ui.aids.advice.clear();
    RefreshAdvice(g);
    EXPECT_EQ(told, g.ui.aids.advice);
  }
}

// Tests are named by index, since the descriptions in the rows hold spaces and apostrophes, which
// gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(Rulers, CommandAdvice, ::testing::ValuesIn(kRulers),
                         [](const ::testing::TestParamInfo<Ruler>& p) { return std::to_string(p.index); });

}  // namespace
}  // namespace zolga
