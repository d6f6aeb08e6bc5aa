// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+N's question in the real window leaves the game's clock alone: the timers go on
// ticking while the box is open, so a wait under way counts the seconds that pass under
// the box, no more and no fewer, and the game carries on behind it. The clock is a fake
// one the test moves a second at a time, so every count is exact however busy the
// machine is.
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "WindowFixture.h"
#include "base/Primitives.h"
#include "flow/Calendar.h"

namespace zolga::test {
namespace {

class NewGameClock : public WindowFixture {
 protected:
  void SetUp() override {
    // A thousandth before each change of the second: the wait timer wakes at once.
    clock.msec = 999;
    g().io.clock = &clock;
    WindowFixture::SetUp();
  }

  // One second of the clock, and the wait's count of it.
  bool PassSecond() {
    const int before = g().wait.seconds;
    clock.tick();
    // The count falls by one, or the wait ends (and the next may already have begun).
    return RunUntil([&] { return g().wait.seconds != before || !WaitCanAdvance(g()); });
  }
  // Lets the game play, a second of the clock whenever it waits, until `done`.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int second = 0; second < 120; ++second) {
      if (!RunUntil([&] { return done() || WaitCanAdvance(g()); })) return false;
      if (done()) return true;
      if (!PassSecond()) return false;
    }
    return done();
  }
  // The first page of the staff roll, its wait just begun.
  void ReachStaffRoll() {
    StartNewGame();
    ASSERT_TRUE(PlayUntil([&] { return g().s.phase == phase::Command; }));
    for (Country& c : g().s.countries) c.owner = g().s.playerForce;
    AdvanceTurn(g());
    game.refresh();
    ASSERT_TRUE(RunUntil([&] { return g().s.phase == phase::Victory + 1 && WaitCanAdvance(g()); }));
  }

  // Ctrl+N, and `inBox` run inside its message box once the box is up.
  void PressCtrlN(const std::function<void(QMessageBox&)>& inBox) {
    bool boxSeen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      poll.stop();
      boxSeen = true;
      inBox(*box);
    });
    poll.start();
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(boxSeen);
  }
  // Ctrl+N; while its box is open `seconds` pass, then it is answered.
  void AskAndAnswer(int seconds, bool yes) {
    PressCtrlN([&](QMessageBox& box) {
      for (int s = 0; s < seconds; ++s) EXPECT_TRUE(PassSecond()) << "the wait stood still under the box";
      QTest::keyClick(&box, yes ? Qt::Key_Y : Qt::Key_N);
    });
  }

  FakeClock clock;
};

struct Case {
  const char* name;
  bool staffRoll;    // a page of the staff roll, else the pause that opens a new game
  int secondsInBox;  // at most the wait's own: the pause 2, a page 4
  bool yes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WaitUnderTheQuestion : public NewGameClock, public ::testing::WithParamInterface<Case> {};

TEST_P(WaitUnderTheQuestion, CountsTheSecondsThatPassedUnderTheBox) {
  const Case& c = GetParam();
  if (c.staffRoll) {
    ReachStaffRoll();
  } else {
    StartNewGame();
    ASSERT_TRUE(WaitCanAdvance(g())) << "the opening pause";
  }
  const int seconds = g().wait.seconds;
  const int phaseBefore = g().s.phase;
  const std::string page = g().ui.lblMES.text;
  ASSERT_GE(seconds, c.secondsInBox) << "a case of this wait";
  AskAndAnswer(c.secondsInBox, c.yes);

  if (c.yes) {
    EXPECT_EQ(g().s.phase, phase::Title);
    EXPECT_EQ(w.message().text(), QStringLiteral("モードを選択してください"));
    EXPECT_FALSE(g().ui.timWAIT) << "nothing of the old wait is left";
    return;
  }
  const int left = seconds - c.secondsInBox;
  if (left > 0) {
    EXPECT_EQ(g().wait.seconds, left) << "each second under the box counted once";
    EXPECT_EQ(g().s.phase, phaseBefore);
    // The rest of the wait, neither cut short nor drawn out.
    for (int s = 1; s < left; ++s) ASSERT_TRUE(PassSecond());
    EXPECT_TRUE(WaitCanAdvance(g())) << "a second before its end";
    EXPECT_EQ(g().ui.lblMES.text, page);
    ASSERT_TRUE(PassSecond());
  }
  if (c.staffRoll) {
    ASSERT_TRUE(RunUntil([&] { return g().s.phase == phaseBefore + 1; })) << "the next page";
    EXPECT_NE(g().ui.lblMES.text, page);
  } else {
    EXPECT_TRUE(PlayUntil([&] { return g().s.phase == phase::Command; })) << "the player's first turn";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitUnderTheQuestion,
                         ::testing::Values(Case{"OpenAndClosedInTheSameSecond", false, 0, false},
                                           Case{"OneSecondUnderTheBox", false, 1, false},
                                           Case{"TheWholePauseUnderTheBox", false, 2, false},
                                           Case{"YesDuringThePause", false, 1, true},
                                           Case{"AStaffRollPageTurnsUnderTheBox", true, 4, false},
                                           Case{"AStaffRollPageHalfUnderTheBox", true, 2, false},
                                           Case{"YesDuringTheStaffRoll", true, 2, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Behind the box the game goes on where no wait holds it: the computers' turns and the
// player's first turn come while the question is still open.
TEST_F(NewGameClock, TheGameGoesOnBehindTheBox) {
  StartNewGame();
  ASSERT_TRUE(WaitCanAdvance(g()));
  bool reached = false;
  PressCtrlN([&](QMessageBox& box) {
    reached = PlayUntil([&] { return g().s.phase == phase::Command; });
    QTest::keyClick(&box, Qt::Key_N);
  });
  EXPECT_TRUE(reached);
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_TRUE(FrameShown(fraKUNI));
}

}  // namespace
}  // namespace zolga::test
