// SPDX-License-Identifier: GPL-3.0-or-later
// A computer's invasion of the player's country in the real window: the keys of its first
// moments, and one held down as it came, leave its OK alone; once it has been seen, the
// player's keys act at once. The game's clock is the test's, so a busy machine cannot
// stretch the guard.
#include "WindowFixture.h"
#include "battle/Battle.h"
#include "router/PromptGuard.h"

namespace zolga::test {
namespace {

class UnaskedPrompt : public WindowFixture {
 protected:
  // Country 11 (index 10) of a level-2 computer force, with 3000 soldiers and food for
  // them, borders the player's only country 13 (index 12), which has 1000; its turn comes
  // next and invades.
  void ComputerAboutToInvade() {
    GameState& s = g().s;
    for (int i = 0; i < kCountries; ++i) {
      Country& c = s.country(i);
      const int markerX = c.markerX, markerY = c.markerY;
      c = Country{};
      c.owner = 1;
      c.markerX = markerX;
      c.markerY = markerY;
    }
    s.country(11).soldiers = 1500;
    Country& a = s.country(10);
    a.king = 5;
    a.soldiers = 3000;
    a.food = 20000;
    a.development = 100;
    a.publicOrder = 100;
    s.country(12).owner = s.playerForce;
    s.country(12).soldiers = 1000;
    s.aiLevel = 2;
    s.currentCountry = 10;
    s.phase = phase::NextTurn;
    HideMenuGroup(g().ui);
    g().ui.okVisible = false;
    g().io.clock = &clock;
  }

  FakeClock clock;
};

TEST_F(UnaskedPrompt, IgnoresTheKeysOfItsFirstMomentsAndOneHeldAsItCame) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  ComputerAboutToInvade();
  // Return pressed for something else, still held when the invasion comes.
  SendKey(QEvent::KeyPress, Qt::Key_Return, false);
  game.refresh();
  ASSERT_TRUE(RunUntil([&] { return w.ok().isVisible(); }));
  ASSERT_EQ(g().s.phase, phase::BattleDeclared);
  ASSERT_EQ(g().s.targetCountry, 12);
  EXPECT_FALSE(GuardAwaitsDrawing(g())) << "the window has drawn it and said so";

  clock.advance(kGuardMsec + 100);
  SendKey(QEvent::KeyRelease, Qt::Key_Return, false);
  EXPECT_TRUE(w.ok().isVisible()) << "the held Return was pressed before the invasion";

  // A prompt drawn anew: Return 299 ms after it is ignored, at 300 ms it is OK.
  ComputerAboutToInvade();
  game.refresh();
  ASSERT_TRUE(RunUntil([&] { return w.ok().isVisible(); }));
  clock.advance(kGuardMsec - 1);
  Key(Qt::Key_Return);
  Click(w.ok());
  EXPECT_TRUE(w.ok().isVisible()) << "299 ms after it was drawn";
  clock.advance(1);
  Key(Qt::Key_Return);
  ASSERT_TRUE(FrameShown(fraIKUSA)) << "the first day's orders";
  // In the battle's own flow the keys act as fast as they come.
  const int defenders = g().s.country(12).soldiers;
  Key(Qt::Key_1);
  EXPECT_LT(g().s.country(12).soldiers, defenders) << "戦闘しろ at once";
}

}  // namespace
}  // namespace zolga::test
