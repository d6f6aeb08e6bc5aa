// SPDX-License-Identifier: GPL-3.0-or-later
// The label over the map and the strip name the country the real mouse is on. A typed
// pick moves the hover onto a marker and a prompt freezes it, but once they have had
// their say the hover is the mouse's again; off the map it names nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Phases.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "support/Drive.h"

namespace zolga::test {
namespace {

// Country 1's turn (force 0), 侵攻 chosen and its food agreed to: the map waits for the
// target. Country 15 is no neighbour of country 1, so picking it is refused with an OK.
void ToTheInvasionPick(TestGame& t) {
  ToTheFirstTurn(t);
  ClickButton(t.g, fraKUNI, 1);
  ClickButton(t.g, fraGUNZI, 0);
  ClickButton(t.g, fraKAHI, 0);
  ASSERT_EQ(t.g.s.phase, phase::InvadePick);
}

struct MapPoint {
  int x, y;
};

MapPoint Marker(int number) {
  const MarkerPos m = MarkerTable[static_cast<std::size_t>(number - 1)];
  return {m.x + 4, m.y + 4};
}
// Open sea in the map's top left corner, near no marker.
constexpr MapPoint kNoCountry{2, 2};

struct HoverCase {
  const char* name;
  std::function<void(Game&)> inputs;
  const char* label;  // what the label over the map says afterwards
};

void Move(Game& g, MapPoint p) { MapMouseMove(g, p.x, p.y); }
void Type(Game& g, const std::string& digits) {
  for (char c : digits) KeyHandler(g, kKeyDigit0 + (c - '0'));
}

const HoverCase kCases[] = {
    {"ARefusedTypedPickNamesNothingOnceItsOkIsPressed",
     [](Game& g) {
       Type(g, "15");
       ASSERT_TRUE(g.ui.okVisible);
       KeyHandler(g, kKeyEnter);
     },
     ""},
    {"ATypedPickGivesTheHoverBackToWhereTheMouseRests",
     [](Game& g) {
       Move(g, Marker(3));
       Type(g, "15");
       KeyHandler(g, kKeyEnter);
     },
     " 3番国"},
    {"ARefusalFreezesTheHoverAndItsOkFollowsTheMouse",
     [](Game& g) {
       Move(g, Marker(15));
       MapMouseDown(g, true, Marker(15).x, Marker(15).y);
       ASSERT_TRUE(g.ui.okVisible);
       Move(g, kNoCountry);
       ASSERT_EQ(g.ui.lblMAPNO.text, " 15番国") << "frozen while OK waits";
       ClickOk(g);
     },
     ""},
    {"LeavingTheMapTakesTheNameOff",
     [](Game& g) {
       Move(g, Marker(2));
       ASSERT_EQ(g.ui.lblMAPNO.text, " 2番国");
       MapMouseLeave(g);
     },
     ""},
    {"AHalfTypedNumberNamesItsOwnCountryWhereverTheMouseIs",
     [](Game& g) {
       Move(g, Marker(3));
       Type(g, "1");
     },
     " 1番国"},
};

void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class Hover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(Hover, NamesWhatTheMouseIsOn) {
  TestGame t, untouched;
  ASSERT_NO_FATAL_FAILURE(ToTheInvasionPick(t));
  ASSERT_NO_FATAL_FAILURE(ToTheInvasionPick(untouched));
  ASSERT_NO_FATAL_FAILURE(GetParam().inputs(t.g));
  EXPECT_EQ(t.g.s.phase, phase::InvadePick);
  EXPECT_FALSE(t.g.ui.okVisible);
  EXPECT_EQ(t.g.ui.lblMAPNO.text, GetParam().label);
  // With nothing named, the strip is the pick's own, as if nothing had been pointed at.
  if (std::string(GetParam().label).empty()) {
    EXPECT_EQ(t.g.ui.aids.advice, untouched.g.ui.aids.advice);
  }
}

INSTANTIATE_TEST_SUITE_P(Pointer, Hover, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zolga::test
