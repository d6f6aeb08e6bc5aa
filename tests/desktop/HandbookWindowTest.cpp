// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook in the game: F1 opens it at the page that fits, inside the game's window
// at every zoom; it follows links and the contents, finds words across pages, and closes
// with F1, Escape or its close button.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>

#include "WindowFixture.h"
#include "dialogs/HandbookBrowser.h"
#include "dialogs/HandbookWindow.h"

namespace zolga::test {
namespace {

enum class State { Title, RulerPrompt, HireDialog, TransportDialog, BattleDay, StaffRoll };

struct PlaceCase {
  const char* name;
  State state;
  const char* page;
  const char* heading;  // the heading at the top of the view, or "" for the page's top
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class HandbookAt : public WindowFixture, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  void ReachRulerPrompt() {
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
  // Country 2 made an enemy of the user's country 1, invaded, up to day 1's order.
  void ReachBattleDay() {
    ReachRulerPrompt();
    PickCountry2ToInvade();
    ClickMenu(fraKAHI, 0);
    Click(w.ok());
    ASSERT_EQ(g().s.phase, phase::AttackerOrder);
  }
  // Every country the user's: the OK of a finished command ends the turn in victory.
  void ReachStaffRoll() {
    ReachRulerPrompt();
    for (Country& c : g().s.countries) c.owner = g().s.playerForce;
    g().s.phase = phase::ResultShown;
    g().ui.okVisible = true;
    game.refresh();
    Click(w.ok());
    ASSERT_EQ(g().s.phase, phase::Victory);
  }
  void Reach(State s) {
    switch (s) {
      case State::Title: return;
      case State::RulerPrompt: return ReachRulerPrompt();
      case State::HireDialog: ReachRulerPrompt(); OpenDialog(DialogId::HEI); return;
      case State::TransportDialog: ReachRulerPrompt(); OpenDialog(DialogId::INPUT); return;
      case State::BattleDay: return ReachBattleDay();
      case State::StaffRoll: return ReachStaffRoll();
    }
  }
  // F1 as the window system delivers it, to the dialog when one is open.
  void PressF1() {
    QWidget* modal = QApplication::activeModalWidget();
    QTest::keyClick(modal != nullptr ? modal : &w, Qt::Key_F1);
  }
};

TEST_P(HandbookAt, OpensAtThePageThatFits) {
  const PlaceCase& c = GetParam();
  Reach(c.state);
  if (HasFatalFailure()) return;
  PressF1();
  desktop::HandbookWindow* help = w.help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->page(), QLatin1String(c.page));
  EXPECT_FALSE(help->browser().toPlainText().isEmpty());
  if (*c.heading != '\0') {
    EXPECT_EQ(help->browser().textCursor().block().text(), QString::fromUtf8(c.heading));
  }
  ASSERT_GE(help->contents().currentRow(), 0);
  EXPECT_EQ(QLatin1String(desktop::kHandbookPages[static_cast<std::size_t>(help->contents().currentRow())]),
            QLatin1String(c.page));
}

INSTANTIATE_TEST_SUITE_P(Phases, HandbookAt,
                         ::testing::Values(PlaceCase{"Title", State::Title, "first-game", ""},
                                           PlaceCase{"RulerPrompt", State::RulerPrompt, "commands", ""},
                                           PlaceCase{"HireDialog", State::HireDialog, "dialogs", "徴兵の画面"},
                                           PlaceCase{"TransportDialog", State::TransportDialog, "dialogs",
                                                     "移動・輸送の画面"},
                                           PlaceCase{"BattleDay", State::BattleDay, "battles", ""},
                                           PlaceCase{"StaffRoll", State::StaffRoll, "victory", ""}),
                         [](const ::testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

class Handbook : public WindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Handbook, LiesInsideTheGameAndScalesWithTheZoom) {
  const int zoom = GetParam();
  w.setZoom(zoom);
  Key(Qt::Key_F1);
  desktop::HandbookWindow* help = w.help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(w.frameGeometry().contains(help->frameGeometry()))
      << "the handbook never covers more than the game's window";
  EXPECT_EQ(help->browser().font().pixelSize(), 16 * zoom);
  // The zoom changed while it is open: it follows, still inside.
  w.setZoom(zoom == 1 ? 2 : 1);
  EXPECT_EQ(help->browser().font().pixelSize(), 16 * w.zoom());
  EXPECT_TRUE(w.frameGeometry().contains(help->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Zooms, Handbook, ::testing::Values(1, 2, 3));

class HandbookUse : public WindowFixture {
 protected:
  desktop::HandbookWindow& Open() {
    Key(Qt::Key_F1);
    EXPECT_NE(w.help(), nullptr);
    return *w.help();
  }
};

TEST_F(HandbookUse, LinksAndTheContentsLeadToThePages) {
  desktop::HandbookWindow& h = Open();
  h.contents().setCurrentRow(0);
  EXPECT_EQ(h.page(), QStringLiteral("index"));
  h.browser().setSource(QUrl(QStringLiteral("battles.md")));
  EXPECT_EQ(h.page(), QStringLiteral("battles"));
  EXPECT_EQ(h.contents().currentItem()->text(), QStringLiteral("戦"));
  h.browser().backward();
  EXPECT_EQ(h.page(), QStringLiteral("index"));
}

TEST_F(HandbookUse, CtrlFFindsAWordOnAnotherPage) {
  desktop::HandbookWindow& h = Open();
  // Ctrl+F from the page the reader is on.
  QTest::keyClick(&h.browser(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(h.findField().hasFocus() || h.focusWidget() == &h.findField());
  h.findField().setText(QStringLiteral("長引いた"));
  QTest::keyClick(&h.findField(), Qt::Key_Return);
  EXPECT_EQ(h.page(), QStringLiteral("battles"));
  EXPECT_EQ(h.browser().textCursor().selectedText(), QStringLiteral("長引いた"));
  EXPECT_FALSE(h.findNext(QStringLiteral("存在しない言葉")));
}

TEST_F(HandbookUse, EscapeAndTheCloseButtonShutIt) {
  QTest::keyClick(&Open(), Qt::Key_Escape);
  EXPECT_TRUE(RunUntil([&] { return w.help() == nullptr; }));
  Click(Open().closeButton());
  EXPECT_TRUE(RunUntil([&] { return w.help() == nullptr; }));
  desktop::HandbookWindow& h = Open();
  QTest::keyClick(&h.findField(), Qt::Key_Escape);
  EXPECT_TRUE(RunUntil([&] { return w.help() == nullptr; })) << "also from the search field";
}

}  // namespace
}  // namespace zolga::test
