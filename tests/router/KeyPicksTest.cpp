// SPDX-License-Identifier: GPL-3.0-or-later
// Country picks from the keyboard against the mouse: in every phase that waits for a
// country, typing its number leaves the game exactly as moving the mouse onto its
// marker, clicking and moving off the map again does, refusals included; Escape does
// what a right click does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Phases.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"
#include "support/Seen.h"

namespace zolga::test {
namespace {

// From the title into the phase, the same way every time.
void Reach(TestGame& t, int phase) {
  Game& g = t.g;
  // Picking a force comes before a game is running, so this phase is reached through the title's
  // own buttons and returns before StartNewGame.
  if (phase == phase::PickForce) {
    FormLoad(g);
    ClickButton(g, fraMODE, 0);
    ClickButton(g, fraSENA, 0);
    return;
  }
  StartNewGame(t, 0, 0, 1);  // force 0 plays country 1 first
  RunOutWait(t);
  AutoTick(g);
  // Command is the starting point for the menu clicks below. Asked for Command itself, Reach takes
  // none of the branches and the last check passes at once. ASSERT_EQ needs a function returning
  // void, and on failure it leaves only Reach.
  ASSERT_EQ(g.s.phase, phase::Command);
  if (phase == phase::TransportPick) {
    ClickButton(g, fraKUNI, 0);
    ClickButton(g, fraSEIZI, 2);
  } else if (phase == phase::InvadePick) {
    ClickButton(g, fraKUNI, 1);
    ClickButton(g, fraGUNZI, 0);
    ClickButton(g, fraKAHI, 0);
  } else if (phase == phase::InfoPick) {
    ClickButton(g, fraKUNI, 2);
  }
  ASSERT_EQ(g.s.phase, phase);
}

std::vector<int> Keys(const std::string& typed) {
  std::vector<int> keys;
  // Expects digits and '\n' only: '7' becomes kKeyDigit0 + 7, a newline becomes Enter.
  for (char c : typed) keys.push_back(c == '\n' ? kKeyEnter : kKeyDigit0 + (c - '0'));
  return keys;
}

// One pick described twice, as a marker to click and as keys to type; both must name the same
// country. A single digit needs Enter to finish it, while a second digit completes the number by
// itself.
struct PickCase {
  const char* name;
  int phase;
  int country;        // the number on the map, 1 to 20; 0 for none
  const char* typed;  // '\n' is Enter
};

class KeyPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(KeyPick, LeavesTheGameAsAClickOnTheMarker) {
  const PickCase& c = GetParam();
  // Two separate games brought to the same phase by the same steps, so a difference at the end
  // comes from the way of picking.
  TestGame mouse, keys;
  Reach(mouse, c.phase);
  Reach(keys, c.phase);
  if (c.country > 0) {
    // The table counts from 0 and the map from 1: country 16 is entry 15.
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(c.country - 1)];
    MapMouseMove(mouse.g, m.x + 4, m.y + 4);
    MapMouseDown(mouse.g, true, m.x + 4, m.y + 4);
    // The keys never moved the mouse onto the map: it names nothing afterwards.
    MapMouseLeave(mouse.g);
  }
  for (int k : Keys(c.typed)) KeyHandler(keys.g, k);
  // A third game, left at the phase, guards the comparison below: if click and keys both did
  // nothing, they would agree and prove nothing.
  EXPECT_NE(Seen(keys), [&] {
    TestGame untouched;
    Reach(untouched, c.phase);
    return Seen(untouched);
  }()) << "the pick must do something";
  EXPECT_EQ(Seen(keys), Seen(mouse));
  // The map picture is compared pixel by pixel, besides the text from Seen.
  EXPECT_EQ(keys.g.ui.picMAIN.pixels, mouse.g.ui.picMAIN.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, KeyPick,
    ::testing::Values(
        PickCase{"ForceByOneDigitAndEnter", phase::PickForce, 8, "8\n"},
        PickCase{"ForceByTwoDigits", phase::PickForce, 16, "16"},
        PickCase{"ForceByALeadingZero", phase::PickForce, 4, "04"},
        PickCase{"TransportToANeighbour", phase::TransportPick, 2, "2\n"},
        PickCase{"TransportRefusedBeyondTheBorder", phase::TransportPick, 5, "5\n"},
        PickCase{"TransportRefusedToAnEnemy", phase::TransportPick, 14, "14"},
        PickCase{"InvasionRefusedOfAnOwnCountry", phase::InvadePick, 2, "2\n"},
        PickCase{"InvasionRefusedBeyondTheBorder", phase::InvadePick, 20, "20"},
        PickCase{"LookUpOfAnyCountry", phase::InfoPick, 11, "11"},
        PickCase{"LookUpByOneDigit", phase::InfoPick, 3, "3\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(KeyPick, KeypadDigitsAreDigitsToo) {
  TestGame mouse, keys;
  Reach(mouse, phase::InfoPick);
  Reach(keys, phase::InfoPick);
  // Entry 12 is country 13, typed below as keypad 1 and then keypad 3 (kKeyPad1 + 2), with no
  // Enter.
  const MarkerPos m = MarkerTable[12];
  MapMouseMove(mouse.g, m.x + 4, m.y + 4);
  MapMouseDown(mouse.g, true, m.x + 4, m.y + 4);
  MapMouseLeave(mouse.g);
  KeyHandler(keys.g, kKeyPad1);
  KeyHandler(keys.g, kKeyPad1 + 2);
  EXPECT_EQ(Seen(keys), Seen(mouse));
}

TEST(KeyPick, NumbersBeyondTheMapPickNothing) {
  TestGame t;
  Reach(t, phase::InvadePick);
  const std::string before = Seen(t);
  // All four run in the same game, so a digit left over from one would spoil the next. They cover
  // numbers above 20 and zero, both finished by Enter and as two digits.
  for (const char* typed : {"21", "99", "0\n", "00"}) {
    for (int k : Keys(typed)) KeyHandler(t.g, k);
    // Only the text before "|picked" is compared; what follows may change with the attempt. The
    // phase is checked on its own.
    EXPECT_EQ(Seen(t).substr(0, before.find("|picked")), before.substr(0, before.find("|picked"))) << typed;
    EXPECT_EQ(t.g.s.phase, phase::InvadePick) << typed;
  }
}

TEST(KeyPick, AHalfTypedNumberIsForgottenWhenTheMouseActsOrThePhaseMoves) {
  TestGame t;
  Reach(t, phase::InfoPick);
  // This 1 stays pending, since one digit alone does not finish a number.
  KeyHandler(t.g, kKeyDigit1);
  MapMouseDown(t.g, false, 0, 0);  // cancelled with the mouse: back to the ruler prompt
  ASSERT_EQ(t.g.s.phase, phase::Command);
  ClickButton(t.g, fraKUNI, 2);
  // Had the 1 survived the cancel, this 5 would complete 15 without waiting for Enter.
  // pickedCountry counts from 0, so country 5 is 4.
  KeyHandler(t.g, kKeyDigit0 + 5);
  KeyHandler(t.g, kKeyEnter);
  EXPECT_EQ(t.g.s.phase, phase::InfoPage1);
  EXPECT_EQ(t.g.s.pickedCountry, 4) << "country 5, not 15";
}

TEST(KeyPick, WhileARefusalWaitsForOkDigitsDoNothingAndEnterPressesOk) {
  // A whole number, and a first digit that Enter would otherwise finish.
  for (const char* typed : {"13", "1", "7"}) {
    SCOPED_TRACE(typed);
    TestGame t;
    Reach(t, phase::InvadePick);
    // Country 2 belongs to the player, so the invasion is refused and OK appears while the phase
    // still waits for a pick.
    for (int k : Keys("2\n")) KeyHandler(t.g, k);
    ASSERT_TRUE(t.g.ui.okVisible);
    const std::string refused = Seen(t);
    for (int k : Keys(typed)) KeyHandler(t.g, k);
    EXPECT_EQ(Seen(t), refused);
    // A negative digit means none is pending. Checked apart from Seen, because a stored digit
    // would make the next Enter finish a number instead of pressing OK.
    EXPECT_LT(t.g.typed.digit, 0) << "no number is being typed";
    KeyHandler(t.g, kKeyEnter);
    EXPECT_FALSE(t.g.ui.okVisible);
  }
}

// Holds a function rather than a phase number, because a refusal waiting for OK and the bare title
// need steps of their own.
struct EscapeCase {
  const char* name;
  std::function<void(TestGame&)> reach;
};

class EscapeKey : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeKey, ActsAsARightClick) {
  TestGame mouse, keys;
  GetParam().reach(mouse);
  GetParam().reach(keys);
  // The false marks the press as not the left button. Only equality is asked afterwards, so where
  // a right click changes nothing Escape must change nothing either.
  MapMouseDown(mouse.g, false, 100, 100);
  KeyHandler(keys.g, kKeyEscape);
  EXPECT_EQ(Seen(keys), Seen(mouse));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, EscapeKey,
    ::testing::Values(EscapeCase{"PickForce", [](TestGame& game) { Reach(game, phase::PickForce); }},
                      EscapeCase{"TransportPick", [](TestGame& game) { Reach(game, phase::TransportPick); }},
                      EscapeCase{"InvadePick", [](TestGame& game) { Reach(game, phase::InvadePick); }},
                      EscapeCase{"InfoPick", [](TestGame& game) { Reach(game, phase::InfoPick); }},
                      EscapeCase{"Command", [](TestGame& game) { Reach(game, phase::Command); }},
                      EscapeCase{"RefusalWaitingForOk",
                                 [](TestGame& game) {
                                   Reach(game, phase::InvadePick);
                                   // Leaves the refusal of country 2 on screen with OK unpressed,
                                   // so Escape is tried in that state and not in the plain pick.
                                   for (int k : Keys("2\n")) KeyHandler(game.g, k);
                                 }},
                      EscapeCase{"Title", [](TestGame& game) { FormLoad(game.g); }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zolga::test
