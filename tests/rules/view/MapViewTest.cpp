// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/Phases.h"
#include "flow/Calendar.h"
#include "router/Input.h"
#include "support/Drive.h"
#include "support/TestGame.h"
#include "view/MapView.h"

namespace zolga {
namespace {

// GoogleTest builds a new object for each test, so no drawing or phase carries over from one to
// the next. The game t must be declared before g, which is bound to a part of it.
struct MapView : ::testing::Test {
  test::TestGame t;
  Game& g = t.g;
  void SetUp() override { FormLoad(g); }
};

// The box runs from 4 pixels before the marker's position to 11 after it, both ends included: 11 +
// 4 + 1 = 16. The probes stand on the last pixel inside and the first one outside on all four
// sides, and on two opposite corners.
TEST_F(MapView, EachCountryAnswersToItsSixteenPixelBox) {
  for (int i = 0; i < kCountries; ++i) {
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(i)];
    struct Probe {
      int x, y;
      bool hit;
    } probes[] = {
        {m.x - 4, m.y + 4, true},  {m.x + 11, m.y + 4, true},  {m.x - 5, m.y + 4, false},
        {m.x + 12, m.y + 4, false}, {m.x + 4, m.y - 4, true},  {m.x + 4, m.y + 11, true},
        {m.x + 4, m.y - 5, false},  {m.x + 4, m.y + 12, false}, {m.x - 4, m.y - 4, true},
        {m.x + 11, m.y + 11, true},
    };
    for (const Probe& p : probes)
      EXPECT_EQ(FindCountryAt(g.s, p.x, p.y), p.hit ? i : -1) << "country " << i + 1 << " at " << p.x << "," << p.y;
  }
}

TEST_F(MapView, TheOwnersColourCoversExactlyTheWhiteInterior) {
  SelectMode(g, 0);
  SelectScenario(g, 0);  // country 1 belongs to force 0, light magenta
  for (int y = 17; y <= 33; ++y)
    for (int x = 27; x <= 43; ++x) {
      // The colour fills 9 by 9 pixels, 31 to 39 across and 21 to 29 down. The scan takes in 4
      // more on every side, where the picture must still equal the bare map, so paint spilling
      // over the edge fails.
      const bool inside = x >= 31 && x <= 39 && y >= 21 && y <= 29;
      const std::uint32_t expected = inside ? forceColour(0) : g.pics.map.at(x, y);
      EXPECT_EQ(g.ui.picMAIN.at(x, y), expected) << x << "," << y;
    }
  // Countries 4 and 15 show force 3's grey; the month label the fourth month.
  EXPECT_EQ(g.ui.picMAIN.at(127 + 4, 85 + 4), forceColour(3));
  EXPECT_EQ(g.ui.picMAIN.at(136 + 4, 125 + 4), forceColour(3));
  EXPECT_EQ(g.ui.lblMONTH.text, " 4月");
  EXPECT_EQ(g.ui.lblYEAR.text, " 1560年");
}

TEST_F(MapView, RefreshClearsEveryDrawingBackToTheMap) {
  SelectMode(g, 0);
  SelectScenario(g, 0);
  DrawRulerPanel(g, 1, 2);
  // Shows that the panel did change this pixel; otherwise the comparison after RefreshMap could
  // pass with nothing cleared.
  EXPECT_NE(g.ui.picMAIN.at(200, 200), g.pics.map.at(200, 200));
  // Read right before RefreshMap, so that repaints from the set-up and the panel do not count.
  const unsigned refreshes = g.ui.mapRefreshes;
  RefreshMap(g);
  EXPECT_EQ(g.ui.picMAIN.at(200, 200), g.pics.map.at(200, 200));
  EXPECT_GT(g.ui.mapRefreshes, refreshes);
}

TEST_F(MapView, HoveringNamesTheCountryAndInHeroChoiceShowsItsLeader) {
  const MarkerPos m = MarkerTable[10];
  // At the title hovering changes nothing.
  g.ui.lblMAPNO.text = "x";
  MapMouseMove(g, m.x, m.y);
  EXPECT_EQ(g.ui.lblMAPNO.text, "x");

  SelectMode(g, 0);
  SelectScenario(g, 0);
  // Index 10 is shown to the player as 11, since labels count from one.
  MapMouseMove(g, m.x, m.y);  // country 11, force 1: hero 2's face in the corner
  EXPECT_EQ(g.ui.lblMAPNO.text, " 11番国");
  EXPECT_EQ(g.s.pickedCountry, 10);
  // Faces are 64 pixels square, and hero 2's starts at 2 * 64 = 128. Checking the first and last
  // pixel pins both the place and the size: 256 + 63 = 319 and 176 + 63 = 239.
  EXPECT_EQ(g.ui.picMAIN.at(256, 176), g.pics.faces.at(128, 0));
  EXPECT_EQ(g.ui.picMAIN.at(319, 239), g.pics.faces.at(191, 63));
  MapMouseMove(g, 300, 5);  // open map: the label empties, the face stays
  EXPECT_EQ(g.ui.lblMAPNO.text, "");
  EXPECT_EQ(g.s.pickedCountry, -1);
  EXPECT_EQ(g.ui.picMAIN.at(256, 176), g.pics.faces.at(128, 0));
}

TEST_F(MapView, ClicksThatHitNothingOrComeInTheWrongPhaseDoNothing) {
  SelectMode(g, 0);
  SelectScenario(g, 0);
  MapMouseDown(g, true, 300, 5);  // no marker
  EXPECT_EQ(g.s.phase, phase::PickForce);
  MapMouseDown(g, false, MarkerTable[0].x, MarkerTable[0].y);  // right click in hero choice
  EXPECT_EQ(g.s.phase, phase::PickForce);
  // While OK is shown the map ignores presses and hovering.
  g.ui.okVisible = true;
  MapMouseDown(g, true, MarkerTable[0].x, MarkerTable[0].y);
  MapMouseMove(g, MarkerTable[3].x, MarkerTable[3].y);
  EXPECT_EQ(g.s.phase, phase::PickForce);
  // Asks just that country 4 is not named, as this test does not set the label's earlier text.
  EXPECT_NE(g.ui.lblMAPNO.text, " 4番国");
}

// Each pick goes back to the command phase and to the menu it was started from, so the table pairs
// a phase with its menu.
TEST_F(MapView, ARightClickCancelsAPendingPick) {
  struct Case {
    int phase;
    FrameId menu;
  } cases[] = {{phase::TransportPick, fraSEIZI}, {phase::InvadePick, fraGUNZI}, {phase::InfoPick, fraKUNI}};
  test::StartNewGame(t, 0, 0, 1);
  for (const Case& c : cases) {
    g.s.phase = c.phase;
    // Hidden first, so that a visible menu can come only from the click and not from the step
    // before.
    HideMenuGroup(g.ui);
    MapMouseDown(g, false, 5, 5);
    EXPECT_EQ(g.s.phase, phase::Command);
    EXPECT_TRUE(g.ui.frame(c.menu).visible) << c.phase;
  }
  // Here there is no pick to cancel, and the right click must not bring the user's commands back.
  g.s.phase = phase::GameOver;
  HideMenuGroup(g.ui);
  MapMouseDown(g, false, 5, 5);
  EXPECT_EQ(g.s.phase, phase::GameOver);
}

TEST_F(MapView, ThePointerReachesTheHitTestAsWholePixels) {
  SelectMode(g, 0);
  SelectScenario(g, 0);
  const MarkerPos m = MarkerTable[0];
  struct Probe {
    int x, y, country;
  } probes[] = {
      {m.x + 11, m.y + 11, 0}, {m.x - 4, m.y - 4, 0}, {m.x + 12, m.y + 11, -1}, {m.x + 11, m.y - 5, -1}, {-3, 0, -1},
  };
  // The order counts: the two hits come first, so the first miss has a pick and a label to clear.
  // The last probe lies left of the map, at a negative x.
  for (const Probe& p : probes) {
    MapMouseMove(g, p.x, p.y);
    EXPECT_EQ(g.s.pickedCountry, p.country) << p.x << "," << p.y;
    EXPECT_EQ(g.ui.lblMAPNO.text, p.country < 0 ? "" : " 1番国") << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace zolga
