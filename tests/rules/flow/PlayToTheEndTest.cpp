// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/Borders.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/battle/BattleSetup.h"
#include "view/MapView.h"

namespace zolga {
namespace {

constexpr int kKey1 = 49, kKey2 = 50, kEnter = 13;

// The user, one country short of the whole map, invades it from the menus with the keys,
// fights it out, and watches the ending to its last page.
TEST(PlayToTheEnd, InvadeTheLastCountryFromTheMenusAndWatchTheEnding) {
  test::TestGame t;
  Game& g = t.g;
  GameState& s = g.s;
  test::SetUpWorld(t.g, 0, 0);
  const int home = 0;
  const int last = BorderTable[0].front();
  test::SetUpSides(s, {home, 0, 1, 3000, 40}, {last, 2, 9, 250});
  s.country(home).food = 9000;
  s.currentCountry = home;

  AutoTick(g);  // the user's turn opens
  ASSERT_EQ(s.phase, phase::Command);
  KeyHandler(g, kKey2);  // 軍事
  KeyHandler(g, kKey1);  // 侵攻
  KeyHandler(g, kKey1);  // 可: the food is there
  ASSERT_EQ(s.phase, phase::InvadePick);
  const MarkerPos m = MarkerTable[static_cast<std::size_t>(last)];
  MapMouseDown(g, true, m.x + 4, m.y + 4);
  KeyHandler(g, kKey1);  // 可: invade
  ASSERT_EQ(s.phase, phase::BattleDeclared);
  EXPECT_EQ(s.country(home).food, 9000 - 2 * 3000);
  EXPECT_EQ(g.currentTrack, "/game/Bgm13.Dat");

  KeyHandler(g, kEnter);
  int days = 0;
  while (s.phase == phase::AttackerOrder && days < 10) {
    KeyHandler(g, kKey1);
    ++days;
  }
  ASSERT_EQ(s.phase, phase::Settlement);
  EXPECT_EQ(s.hero(1).experience, 2);
  KeyHandler(g, kEnter);  // the country changes hands and the ending begins
  ASSERT_EQ(s.phase, phase::Victory);
  EXPECT_EQ(g.currentTrack, "/game/Bgm14.Dat");

  int pages = 0;
  for (int step = 0; step < 200 && s.phase != phase::GameOver; ++step) {
    const int before = s.phase;
    AutoTick(g);
    if (s.phase != before) ++pages;
    test::RunOutWait(t);
  }
  EXPECT_EQ(pages, 13);
  EXPECT_EQ(s.phase, phase::GameOver);
  EXPECT_EQ(g.ui.lblMES.text.substr(g.ui.lblMES.text.rfind('\n') + 1), "\u3000\u3000\u3000\u3000\u3000\u3000\u3000Ｚｕｌｍ");
}

}  // namespace
}  // namespace zolga
