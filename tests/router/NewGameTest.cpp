// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+N: back to the title from anywhere, exactly as a fresh start, once the player says
// yes; never while a quantity dialog is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Phases.h"
#include "flow/Calendar.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/ComputerOnly.h"
#include "support/Drive.h"
#include "support/Seen.h"

namespace zolga::test {
namespace {

// Seen, and the run values a fresh start begins with.
std::string Fresh(const TestGame& t) {
  std::string out = Seen(t) + "|track " + t.g.currentTrack + "|typed " + std::to_string(t.g.typed.digit) + "|";
  for (const ChronicleEntry& e : t.g.chronicle.entries()) out += e.text + ";";
  return out + (t.g.s.playerDefeated ? "defeated" : "");
}

// The program just started: the title, and what it sent the music device.
struct JustStarted {
  TestGame t;
  JustStarted() { FormLoad(t.g); }
};

void PlayUntil(TestGame& t, const std::function<bool()>& done) {
  for (int i = 0; i < 200000 && !done(); ++i) ASSERT_TRUE(WaitingUserStep(t));
  ASSERT_TRUE(done());
}

struct Case {
  const char* name;
  std::function<void(TestGame&)> reach;
};

class AfterYes : public ::testing::TestWithParam<Case> {};

TEST_P(AfterYes, TheGameIsBackAtTheTitleAsAFreshStart) {
  TestGame t;
  GetParam().reach(t);
  const std::size_t played = t.music.log.size();
  const int reseeds = t.random.reseeds;
  t.box.answer = true;
  EXPECT_TRUE(AskNewGame(t.g));
  ASSERT_EQ(t.box.asked.size(), 1u);
  EXPECT_EQ(t.box.asked[0], "現在のゲームをやめて、はじめからやり直しますか？");
  JustStarted fresh;
  t.box.asked.clear();
  EXPECT_EQ(Fresh(t), Fresh(fresh.t));
  EXPECT_EQ(t.g.ui.picMAIN.pixels, fresh.t.g.ui.picMAIN.pixels);
  // The title's music starts from its beginning, and the generator is seeded anew.
  EXPECT_EQ(std::vector<std::string>(t.music.log.begin() + static_cast<std::ptrdiff_t>(played), t.music.log.end()),
            fresh.t.music.log);
  EXPECT_EQ(t.random.reseeds, reseeds + 1);
  // And a new game from there plays as one from a fresh start.
  StartNewGame(t, 1, 7, 2);
  StartNewGame(fresh.t, 1, 7, 2);
  EXPECT_EQ(Seen(t), Seen(fresh.t));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, AfterYes,
    ::testing::Values(
        Case{"Title", [](TestGame& game) { FormLoad(game.g); }},
        Case{"ThePlayersTurn",
             [](TestGame& game) {
               StartNewGame(game, 0, 0, 1);
               RunOutWait(game);
               AutoTick(game.g);
               ASSERT_EQ(game.g.s.phase, phase::Command);
             }},
        Case{"AWaitUnderWay",
             [](TestGame& game) {
               StartNewGame(game, 0, 0, 1);
               ASSERT_TRUE(game.g.ui.timWAIT);
             }},
        Case{"TheDefeat",
             [](TestGame& game) {
               FormLoad(game.g);
               StartComputerOnlyGame(game.g, 0, 1, 0, 1);
               PlayUntil(game, [&] { return game.g.s.month == 6; });
               ASSERT_TRUE(game.g.s.playerDefeated);
             }},
        Case{"TheEndState",
             [](TestGame& game) {
               StartNewGame(game, 0, 0, 1);
               RunOutWait(game);
               for (Country& c : game.g.s.countries) c.owner = 0;
               AdvanceTurn(game.g);
               ASSERT_EQ(game.g.s.phase, phase::Victory);
               PlayUntil(game, [&] { return game.g.s.phase == phase::GameOver; });
             }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AskNewGame, NoChangesNothing) {
  TestGame t;
  StartNewGame(t, 0, 0, 1);
  RunOutWait(t);
  AutoTick(t.g);
  const std::string before = Fresh(t);
  const auto map = t.g.ui.picMAIN.pixels;
  EXPECT_TRUE(AskNewGame(t.g));
  EXPECT_EQ(t.box.asked.size(), 1u);
  EXPECT_EQ(Fresh(t), before);
  EXPECT_EQ(t.g.ui.picMAIN.pixels, map);
}

TEST(AskNewGame, IsRefusedWhileADialogIsOpen) {
  TestGame t;
  StartNewGame(t, 0, 0, 1);
  RunOutWait(t);
  AutoTick(t.g);
  ClickButton(t.g, fraKUNI, 1);
  ClickButton(t.g, fraGUNZI, 1);  // 徴兵: the hire dialog
  ASSERT_TRUE(t.g.ui.frmHEI.open);
  t.box.answer = true;
  const std::string before = Fresh(t);
  EXPECT_FALSE(AskNewGame(t.g));
  EXPECT_TRUE(t.box.asked.empty());
  EXPECT_EQ(Fresh(t), before);
}

}  // namespace
}  // namespace zolga::test
