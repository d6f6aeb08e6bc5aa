// SPDX-License-Identifier: GPL-3.0-or-later
// What the strip says a command costs and gives, against the command carried out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/commands/UserTurnFixture.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {
namespace {

using test::kEnemyNeighbour;
using test::kHome;
using test::kOwnNeighbour;

// A king and the figures of the country he rules, as the turn starts.
struct Ruler {
  const char* what;
  int king;
  int experience;
  int gold, food, development, publicOrder, soldiers, training;
};

const Ruler kRulers[] = {
    {"the leader with the scenario's figures", 1, 0, 3000, 25000, 55, 50, 3200, 80},
    {"an able king near the caps", 6, 57, 9000, 40000, 95, 97, 9990, 99},
    {"the nameless general", 0, 0, 1500, 3000, 12, 3, 40, 10},
    {"a poor country", 7, 300, 9, 5, 40, 60, 100, 30},
};

struct CommandAdvice : test::UserTurn, ::testing::WithParamInterface<Ruler> {
  void SetUp() override {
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
    kingHere().experience = static_cast<std::int16_t>(r.experience);
  }
  // The strip's second line while the mouse rests on a menu's button.
  std::string Pointing(FrameId f, int button) {
    PointAtButton(g, f, button);
    const std::string& advice = g.ui.aids.advice;
    return advice.substr(advice.find('\n') + 1);
  }
  Country before;
};

// Land development and city inspection: the gold taken and the figure's rise, or the refusal.
TEST_P(CommandAdvice, ImprovementsCostAndGiveWhatTheStripSays) {
  struct Row {
    int button;
    int Country::*figure;
    const char* buys;
    const char* lacks;
  };
  const Row rows[] = {
      {0, &Country::development, "土地開発：金%1$dで開発度%2$d％→%3$d％（手番終了）",
       "土地開発：金%1$dが要りますが、%2$dしかありません"},
      {1, &Country::publicOrder, "市街視察：金%1$dで治安度%2$d％→%3$d％（手番終了）",
       "市街視察：金%1$dが要りますが、%2$dしかありません"},
  };
  for (const Row& row : rows) {
    SetUp();
    Press(fraKUNI, 0);
    const std::string said = Pointing(fraSEIZI, row.button);
    before = here();
    Press(fraSEIZI, row.button);
    Yes();
    const Country& after = here();
    if (after.gold == before.gold && after.*row.figure == before.*row.figure && before.*row.figure < 100 &&
        g.s.phase == phase::Develop) {
      // Refused for want of gold: the strip said how much was wanting.
      EXPECT_EQ(said, FormatPlain(row.lacks,
                             {2LL * (row.button == 0 ? before.development : 5 * before.publicOrder), before.gold}));
    } else {
      EXPECT_EQ(said, FormatPlain(row.buys, {before.gold - after.gold, before.*row.figure, after.*row.figure}));
    }
  }
}

TEST_P(CommandAdvice, TrainingGivesWhatTheStripSays) {
  Press(fraKUNI, 1);
  const std::string said = Pointing(fraGUNZI, 2);
  before = here();
  Press(fraGUNZI, 2);
  Yes();
  EXPECT_EQ(said, FormatPlain("訓練：費用なしで訓練度%1$d％→%2$d％（手番終了）", {before.training, here().training}));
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
}

TEST_P(CommandAdvice, SellingAllTheFoodGivesWhatTheStripSays) {
  Press(fraKUNI, 0);
  const std::string said = Pointing(fraSEIZI, 3);
  before = here();
  Press(fraSEIZI, 3);
  SliderAll(g, DialogId::KOME, 0);
  DialogOk(g, DialogId::KOME);
  Yes();
  EXPECT_EQ(said, FormatPlain("食糧売却：食糧10につき金1。全部の%1$dなら金%2$d（手番は続きます）",
                         {before.food - here().food, here().gold - before.gold}));
}

TEST_P(CommandAdvice, AnInvasionTakesTheFoodTheStripSays) {
  Press(fraKUNI, 1);
  const std::string said = Pointing(fraGUNZI, 0);
  before = here();
  Press(fraGUNZI, 0);
  Yes();
  if (g.ui.okVisible) {
    EXPECT_EQ(said, FormatPlain("侵攻：食糧%1$dが要りますが、%2$dしかありません", {2 * before.soldiers, before.food}));
    return;
  }
  Pick(kEnemyNeighbour);
  Yes();
  EXPECT_EQ(said, FormatPlain("侵攻：食糧%1$d（所持%2$d）を携えて、隣の敵国に攻め込みます",
                         {before.food - here().food, before.food}));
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

INSTANTIATE_TEST_SUITE_P(Rulers, CommandAdvice, ::testing::ValuesIn(kRulers),
                         [](const ::testing::TestParamInfo<Ruler>& p) { return std::to_string(p.index); });

}  // namespace
}  // namespace zolga
