// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave through the real window: Continue at the title, the window closed in a
// ruler prompt and the game resumed in the next run, and the question asked when the
// window is closed in the middle of a battle or a wait.
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "WindowFixture.h"
#include "model/Borders.h"
#include "save/SaveFormat.h"
#include "save/SlotSummary.h"

namespace zolga::test {
namespace {

// The next run of the program on the same data folder.
struct NextRun {
  FakeMusic music;
  FakeEffect effect;
  FakePlatform platform;
  std::unique_ptr<desktop::DesktopGame> game;
  explicit NextRun(const SaveFolder& saves) {
    platform.saves = saves.path().string();
    game = std::make_unique<desktop::DesktopGame>(MakeTestPictures(), music, effect, platform);
    game->load();
    game->window().show();
  }
  QPushButton& continueButton() { return game->window().frame(fraMODE).button(kContinueButton); }
  QLabel& continueNumber() { return game->window().frame(fraMODE).number(kContinueButton); }
};

class Autosave : public WindowFixture {
 protected:
  // Answers the close question once it is up; `meanwhile` runs first, while it is up.
  void AnswerCloseQuestion(bool yes, QString& text, std::function<void()> meanwhile = [] {}) {
    QTimer::singleShot(0, &w, [this, yes, &text, meanwhile] {
      ASSERT_TRUE(RunUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      text = box->text();
      EXPECT_EQ(box, game.messageBox().open());
      EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("いいえ(&N)"));
      meanwhile();
      if (yes) {
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("はい(&Y)")) QTest::mouseClick(b, Qt::LeftButton);
      } else {
        QTest::keyClick(box, Qt::Key_Return);  // the default
      }
    });
  }
  // A neighbour of the current country held by another force, or -1.
  int EnemyNeighbour() {
    for (int n : BorderTable[static_cast<std::size_t>(g().s.currentCountry)])
      if (g().s.country(n).owner != g().s.playerForce) return n;
    return -1;
  }
  // An invasion from the first of the player's countries to border another force.
  void OpenABattle() {
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
    while (EnemyNeighbour() < 0) {
      ClickMenu(fraKUNI, 3);  // 時機を待つ
      ASSERT_TRUE(RunUntil([&] { return g().s.phase == phase::Command && FrameShown(fraKUNI); }));
    }
    const int target = EnemyNeighbour();
    ClickMenu(fraKUNI, 1);
    ClickMenu(fraGUNZI, 0);
    ClickMenu(fraKAHI, 0);
    ClickMap(MarkerCentre(target));
    ClickMenu(fraKAHI, 0);
    ASSERT_EQ(g().s.phase, phase::BattleDeclared);
  }
};

TEST_F(Autosave, WithoutAnAutosaveTheTitleIsAsItWas) {
  EXPECT_FALSE(w.frame(fraMODE).button(kContinueButton).isVisible());
  EXPECT_FALSE(w.frame(fraMODE).number(kContinueButton).isVisible()) << "no 3> beside nothing";
  EXPECT_TRUE(w.frame(fraMODE).number(1).isVisible());
  Key(Qt::Key_3);
  EXPECT_EQ(g().s.phase, phase::Title);
  EXPECT_EQ(w.message().text(), QStringLiteral("モードを選択してください"));
}

// Closed with the window's button in the first ruler prompt and started again: Continue
// is offered, tells what it holds, and resumes that very turn.
TEST_F(Autosave, ClosedInARulerPromptTheNextRunContinuesIt) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  g().s.current().gold = 2468;  // a sale in the turn: the close saves it too
  w.close();
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(game.messageBox().shown(), 0u) << "nothing to ask";
  const std::string closedOn = WriteSave(g().s);
  EXPECT_EQ(ReadAll(saves.autosave()), closedOn);

  NextRun next(saves);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.game->window()));
  EXPECT_TRUE(next.continueButton().isVisible());
  EXPECT_TRUE(next.continueNumber().isVisible());
  EXPECT_EQ(next.continueNumber().text(), QStringLiteral("3>"));
  EXPECT_EQ(next.continueButton().text(), QStringLiteral("続きから"));
  EXPECT_EQ(next.continueButton().toolTip().toStdString(),
            SlotTooltip(ReadSlotSummary(saves.autosave().string())));
  QTest::mouseClick(&next.continueButton(), Qt::LeftButton);
  Game& resumed = next.game->game();
  ASSERT_TRUE(RunUntil([&] { return resumed.s.phase == phase::Command; }));
  EXPECT_EQ(WriteSave(resumed.s), closedOn);
  EXPECT_TRUE(next.game->window().message().text().contains(QStringLiteral("金 2468")));
}

TEST_F(Autosave, ClosingMidBattleAsksAndNoKeepsTheGame) {
  OpenABattle();
  const std::string autosaved = ReadAll(saves.autosave());
  const QString turn = QStringLiteral("最後の自動記録\n（1560年4月・%1番国の手番のはじめ）から").arg(g().s.currentCountry + 1);
  QString asked;
  AnswerCloseQuestion(false, asked);
  w.close();
  EXPECT_TRUE(asked.startsWith(QStringLiteral("今はゲームを記録できません。\n終了すると、次は") + turn))
      << asked.toStdString();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(platform.quits, 0);
  EXPECT_EQ(g().s.phase, phase::BattleDeclared);
  EXPECT_EQ(ReadAll(saves.autosave()), autosaved);
  // The battle goes on as before.
  Click(w.ok());
  EXPECT_TRUE(FrameShown(fraIKUSA));

  AnswerCloseQuestion(true, asked);
  w.close();
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(ReadAll(saves.autosave()), autosaved) << "a battle is never saved";
}

// The game's waits and ticks run on under the question: the pause before the first turn
// ends while it is up, and the turn it leads to is autosaved when the answer is Yes.
TEST_F(Autosave, TheGameGoesOnUnderTheQuestion) {
  StartNewGame();
  ASSERT_TRUE(g().ui.timWAIT);
  QString asked;
  bool reachedTheTurn = false;
  AnswerCloseQuestion(true, asked, [&] { reachedTheTurn = RunUntil([&] { return g().s.phase == phase::Command; }); });
  w.close();
  EXPECT_EQ(asked, QStringLiteral("今はゲームを記録できません。\nこのゲームはまだ自動記録されていません。\nゲームを終了しますか？"));
  EXPECT_TRUE(reachedTheTurn);
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(ReadAll(saves.autosave()), WriteSave(g().s));
}

}  // namespace
}  // namespace zolga::test
