// SPDX-License-Identifier: GPL-3.0-or-later
// A prompt that another country's turn brings up unasked ignores the keys and clicks of
// its first moments, which were typed for something else; the player's own prompts take
// every key at once, however fast.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Phases.h"
#include "battle/Battle.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "router/PromptGuard.h"
#include "rules/ai/Board.h"
#include "rules/battle/BattleSetup.h"
#include "support/Seen.h"

namespace zolga::test {
namespace {

// Country 11 (index 10) of a level-1 computer force, 1000 soldiers and food enough,
// borders the player's country 13 (index 12) with 500: its turn invades it (every draw
// of a target succeeds, the domestic ones fail).
struct Invaded : Board {
  Invaded() : Board(1, 10, "00000000000030000000") {
    Country& a = put(10, 1000, 5, 0, 10000);
    a.training = 60;
    put(12, 500);
    queue(22, 0.0);
  }
};

// The prompts, each reached as play reaches it; `unasked` when it came without the
// player's own action.
struct PromptCase {
  const char* name;
  std::function<std::unique_ptr<Board>()> reach;
  bool unasked;
};

const PromptCase kPrompts[] = {
    {"AComputersInvasionOfHisCountry",
     [] {
       auto b = std::make_unique<Invaded>();
       AutoTick(b->g);
       return b;
     },
     true},
    {"HisOwnInvasion",
     [] {
       // The same two countries, his the attacker: 可 to the question starts the battle.
       auto b = std::make_unique<Board>(1, 10, "00000000000300000000");
       b->s.playerForce = 3;
       b->s.country(10).owner = 3;
       b->s.country(11).owner = 0;
       b->put(10, 1000, 5, 0, 10000);
       b->put(12, 500);
       b->s.targetCountry = 12;
       b->s.phase = phase::InvadeConfirm;
       ShowYesNoMenu(b->g);
       ClickButton(b->g, fraKAHI, 0);
       return b;
     },
     false},
    {"HisLeadersFallToAComputer",
     [] {
       // Country 5 (index 4) of force 1 takes country 6 (index 5), where the player's
       // leader, hero 1, rules with a handful of soldiers.
       auto b = std::make_unique<Board>(1, 4, "11111111111111111111");
       b->s.playerForce = 0;
       SetUpSides(b->s, {4, 1, 2, 5000, 50}, {5, 0, 1, 150});
       StartBattle(b->g);
       ClickOk(b->g);
       for (int day = 0; day < 10 && b->g.ui.frame(fraIKUSA).visible; ++day) ClickButton(b->g, fraIKUSA, Fight);
       ClickOk(b->g);  // the conquest's OK: the leader's fall is told
       return b;
     },
     true},
    {"HisOwnTurnAfterTheComputers",
     [] {
       auto b = std::make_unique<Board>(1, 10, "00000000003000000000");
       AutoTick(b->g);
       return b;
     },
     false},
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

// What the player does a while after the prompt appeared, and whether it acted.
struct Answer {
  const char* name;
  std::function<void(Game&)> act;
};

const Answer kAnswers[] = {
    {"Return", [](Game& g) { KeyHandler(g, g.ui.okVisible ? kKeyEnter : kKeyDigit1); }},
    {"Click", [](Game& g) { g.ui.okVisible ? ClickOk(g) : ClickButton(g, fraKUNI, 0); }},
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

class Prompt : public ::testing::TestWithParam<std::tuple<PromptCase, Answer>> {};

TEST_P(Prompt, IgnoresWhatComesInItsFirstMomentsOnlyWhenItCameUnasked) {
  const auto& [prompt, answer] = GetParam();
  // 0: queued before it; 299: just inside the guard; 300: the guard is over.
  for (int after : {0, 150, 299, 300}) {
    SCOPED_TRACE(after);
    const std::unique_ptr<Board> b = prompt.reach();
    ASSERT_TRUE(b->g.ui.okVisible || b->g.ui.frame(fraKUNI).visible) << "no prompt reached";
    b->t.clock.advance(after);
    const std::string before = Seen(b->t);
    answer.act(b->g);
    const bool ignored = prompt.unasked && after < kGuardMsec;
    EXPECT_EQ(Seen(b->t) == before, ignored);
  }
}

INSTANTIATE_TEST_SUITE_P(Guard, Prompt, ::testing::Combine(::testing::ValuesIn(kPrompts), ::testing::ValuesIn(kAnswers)),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

TEST(Guard, CountsFromWhenTheWindowHasDrawnThePrompt) {
  Invaded b;
  AutoTick(b.g);
  ASSERT_TRUE(GuardAwaitsDrawing(b.g));
  b.t.clock.advance(200);  // a busy machine draws it late
  GuardDrawn(b.g);
  EXPECT_FALSE(GuardAwaitsDrawing(b.g));
  b.t.clock.advance(250);
  KeyHandler(b.g, kKeyEnter);
  EXPECT_TRUE(b.g.ui.okVisible) << "250 ms after it was drawn";
  b.t.clock.advance(50);
  KeyHandler(b.g, kKeyEnter);
  EXPECT_FALSE(b.g.ui.okVisible);
}

TEST(Guard, OnceOverTheBattlesKeysActAtOnce) {
  // The player has seen the invasion and answers it; the first day's orders follow his
  // OK and take his keys as fast as he types them.
  Invaded b;
  AutoTick(b.g);
  b.t.clock.advance(kGuardMsec);
  KeyHandler(b.g, kKeyEnter);
  ASSERT_EQ(b.s.phase, phase::DefenderOrder);
  ASSERT_EQ(b.s.battleDay, 1);
  const int defenders = b.s.country(12).soldiers;
  KeyHandler(b.g, kKeyDigit1 + Fight);
  EXPECT_LT(b.s.country(12).soldiers, defenders) << "the day was fought";
}

// A clock that says what the test tells it.
struct SetClock : Clock {
  int at = 0;
  int msecOfDay() override { return at; }
};

TEST(Guard, HoldsAcrossMidnight) {
  Invaded b;
  SetClock clock;
  clock.at = kMsecPerDay - 100;
  b.g.io.clock = &clock;
  AutoTick(b.g);
  clock.at = 100;  // 200 ms later, on the next day
  KeyHandler(b.g, kKeyEnter);
  EXPECT_TRUE(b.g.ui.okVisible);
  clock.at = 200;
  KeyHandler(b.g, kKeyEnter);
  EXPECT_FALSE(b.g.ui.okVisible);
}

}  // namespace
}  // namespace zolga::test
