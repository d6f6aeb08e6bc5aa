// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook in the game: F1 opens it at the page that fits, inside the game's window
// at every zoom; it follows links and the contents, finds words across pages, and closes
// with F1, Escape or its close button.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "HandbookMarks.h"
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
      case State::HireDialog:
        ReachRulerPrompt();
        OpenDialog(DialogId::HEI);
        return;
      case State::TransportDialog:
        ReachRulerPrompt();
        OpenDialog(DialogId::INPUT);
        return;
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
  // Reading type: the desktop's own at 1x, growing by less than the zoom, so that a
  // page shows a good many lines at every zoom.
  const int desktopPx = std::max(12, QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pixelSize());
  const int px = help->browser().font().pixelSize();
  if (zoom == 1) {
    EXPECT_EQ(px, desktopPx);
  } else {
    EXPECT_GT(px, desktopPx);
    EXPECT_LE(px, desktopPx * (zoom + 1) / 2) << "type grown with the whole zoom";
  }
  EXPECT_GE(help->browser().viewport()->height() / QFontMetrics(help->browser().font()).lineSpacing(), 25)
      << "too few lines of the page in view";
  EXPECT_EQ(help->contents().font().pixelSize(), px);
  // The zoom changed while it is open: it follows, still inside.
  w.setZoom(zoom == 1 ? 2 : 1);
  EXPECT_EQ(help->browser().font().pixelSize() > desktopPx, w.zoom() > 1);
  EXPECT_TRUE(w.frameGeometry().contains(help->frameGeometry()));
}

// The words of every table cell of every page, in both languages: a line of a cell ends
// between words, never inside one ("developmen/t"), at every zoom, in the window's width
// and in a narrow one that squeezes the columns.
TEST_P(Handbook, TableCellsBreakBetweenWords) {
  w.setZoom(GetParam());
  Key(Qt::Key_F1);
  desktop::HandbookWindow* help = w.help();
  ASSERT_NE(help, nullptr);
  const auto letter = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x3000; };
  int wrapped = 0;  // cell lines that end where another follows
  for (const QString& language : desktop::kHandbookLanguages)
    for (const char* page : desktop::kHandbookPages) {
      help->browser().setSource(QUrl(QStringLiteral("qrc:/handbook/%1/%2.md").arg(language, page)));
      QTextDocument& doc = *help->browser().document();
      for (const int width : {help->browser().viewport()->width(), 300 * GetParam(), 120 * GetParam()}) {
        doc.setTextWidth(width);
        doc.size();  // laid out at this width, every block
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
          if (QTextCursor(b).currentTable() == nullptr) continue;
          const QString text = b.text();
          const QTextLayout* lines = b.layout();
          for (int i = 0; i + 1 < lines->lineCount(); ++i) {
            const int end = lines->lineAt(i).textStart() + lines->lineAt(i).textLength();
            if (end <= 0 || end >= text.size()) continue;
            ++wrapped;
            EXPECT_FALSE(letter(text[end - 1]) && letter(text[end]))
                << language.toStdString() << "/" << page << " at " << width << ": " << text.left(end).toStdString() << " / "
                << text.mid(end).toStdString();
          }
        }
      }
    }
  EXPECT_GT(wrapped, 0) << "no cell wrapped: nothing looked at";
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
