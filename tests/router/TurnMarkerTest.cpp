// SPDX-License-Identifier: GPL-3.0-or-later
// Which country the ring marks, phase by phase, reached the way a player reaches them.
#include "router/TurnMarker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Phases.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"

namespace zolga::test {
namespace {

// One row of the table: `reach` plays a new game up to the moment in question, `phase` is where
// that must end, and `marked` is the ring expected there. Country indices count from 0, so 0 is
// country 1.
struct MarkCase {
  const char* name;
  std::function<void(TestGame&)> reach;
  int phase;
  int marked;  // country index, -1 for no ring
};

class Marked : public ::testing::TestWithParam<MarkCase> {};

// The phase is asserted before the ring, so a script that went astray fails for its phase and not
// for a ring that was right for some other place.
TEST_P(Marked, ByPhase) {
  TestGame t;
  GetParam().reach(t);
  ASSERT_EQ(t.g.s.phase, GetParam().phase);
  EXPECT_EQ(MarkedCountry(t.g), GetParam().marked);
}

// Clicks the buttons in the order given, each pair a frame and a button index from 0. The order
// matters, since a click opens the menu that the next one needs. Nothing is checked between
// clicks; a wrong turn shows in the phase at the end.
void Press(TestGame& t, std::initializer_list<std::pair<FrameId, int>> presses) {
  for (auto [f, i] : presses) ClickButton(t.g, f, i);
}

// The prefix makes this suite `Phases/Marked`, apart from the plain `Marked` suite of the last
// test, which has another fixture class.
INSTANTIATE_TEST_SUITE_P(
    Phases, Marked,
    ::testing::Values(
        MarkCase{"Title", [](TestGame& game) { FormLoad(game.g); }, phase::Title, -1},
        MarkCase{"PickingAForce", [](TestGame& game) {
                   FormLoad(game.g);
                   // The keyboard's focus already stands on country index 0 here, yet no ring is
                   // expected: no country has the turn.
                   Press(game, {{fraMODE, 0}, {fraSENA, 0}});
                 }, phase::PickForce, -1},
        MarkCase{"TheOpeningPause", [](TestGame& game) { StartNewGame(game, 0, 0, 1); }, phase::NextTurn, -1},
        MarkCase{"TheRulerPrompt", ToTheFirstTurn, phase::Command, 0},
        MarkCase{"TheDomesticMenu", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   // Opening a menu leaves the phase at Command, so this row and the ruler's
                   // prompt must give the same ring.
                   Press(game, {{fraKUNI, 0}});
                 }, phase::Command, 0},
        MarkCase{"ALandDevelopmentQuestion", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 0}, {fraSEIZI, 0}});
                 }, phase::Develop, 0},
        MarkCase{"ATransportPick", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 0}, {fraSEIZI, 2}});
                 }, phase::TransportPick, 0},
        MarkCase{"TheSaleDialog", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 0}, {fraSEIZI, 3}});
                 }, phase::SaleDialog, 0},
        MarkCase{"TheHireDialog", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 1}, {fraGUNZI, 1}});
                 }, phase::HireDialog, 0},
        MarkCase{"AnInvasionPick", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 1}, {fraGUNZI, 0}, {fraKAHI, 0}});
                 }, phase::InvadePick, 0},
        MarkCase{"AnInformationPage", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 2}});
                   // Index 9 is far from the acting country's 0, so a ring that followed the
                   // country looked at would fail here.
                   ClickCountry(game.g, 9);
                 }, phase::InfoPage1, 0},
        MarkCase{"TheSaveMenu", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 4}});
                 }, phase::Command, 0},
        MarkCase{"AResultWaitingForOk", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   // The development question's own path with a yes added: that one answer takes
                   // the ring from 0 to none.
                   Press(game, {{fraKUNI, 0}, {fraSEIZI, 0}, {fraKAHI, 0}});
                 }, phase::ResultShown, -1},
        MarkCase{"TheNextCountrysTurnIsDue", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   // Without a tick the next turn stays due; the row after this one adds the tick,
                   // and the ring comes to index 1.
                   Press(game, {{fraKUNI, 3}});
                 }, phase::NextTurn, -1},
        MarkCase{"TheSecondCountrysTurn", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   Press(game, {{fraKUNI, 3}});
                   AutoTick(game.g);
                 }, phase::Command, 1},
        MarkCase{"ABattleInvadingFromTheTurn", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   ClickButton(game.g, fraKUNI, 1);
                   // Set before the target is clicked: country 2 starts as the player's own, and
                   // it is the one neighbour country 1 has.
                   game.g.s.country(1).owner = 1;  // country 2 now an enemy's, and no truce
                   Press(game, {{fraGUNZI, 0}, {fraKAHI, 0}});
                   ClickCountry(game.g, 1);
                   Press(game, {{fraKAHI, 0}});
                 }, phase::BattleDeclared, -1},
        MarkCase{"TheEnding", [](TestGame& game) {
                   ToTheFirstTurn(game);
                   // The owners must change before AdvanceTurn, which is where the phase becomes
                   // Victory.
                   for (Country& c : game.g.s.countries) c.owner = 0;
                   AdvanceTurn(game.g);
                 }, phase::Victory, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Marked, NotACountryOfAnotherForceInAPlayersPhase) {
  TestGame t;
  ToTheFirstTurn(t);
  // The phase is still Command, where the ring was on 0; the new owner alone, 2 against the
  // player's force 0, takes it off.
  t.g.s.country(0).owner = 2;
  EXPECT_EQ(MarkedCountry(t.g), -1);
}

}  // namespace
}  // namespace zolga::test
