// SPDX-License-Identifier: GPL-3.0-or-later
// The player's aids in the real window: the ring round the current country's marker,
// picks and dialogs from the keyboard, the chronicle window, Ctrl+N and the slot hints.
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QTableWidget>

#include "HeldKeys.h"
#include "WindowFixture.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HandbookWindow.h"
#include "view/Dialogs.h"

namespace zolga::test {
namespace {

// Drives the real window with clicks and keys, then checks both sides: the core's state through
// g() and what the widgets show. FirstTurn() brings a new game to the player's first command, and
// most of the checks on the map ring, dialogs, chronicle and Ctrl+N start there. RingAtZoom and
// HeldTab reuse the same helpers with a parameter. Moves that need the computers' turns are waited
// for with RunUntil(), since they are not done when the click returns.
class Aids : public WindowFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
  // from whatever phase was reached.
  void FirstTurn() {
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
  // The transport dialog of the first turn, as 移動・輸送 opens it.
  desktop::QuantityDialogWindow* OpenTransport() {
    FirstTurn();
    // The phase is set by hand instead of clicking through the menus, so the test depends on the
    // dialog alone.
    g().s.phase = phase::TransportDialog;
    OpenTransportDialog(g());
    // The dialog was opened in the core behind the window's back; refresh() brings the widgets up
    // to date before the dialog is looked up.
    game.refresh();
    return game.dialogWindow(DialogId::INPUT);
  }
  // Grabs the map anew at each call, so the same point can be compared before and after a turn.
  // The point is in widget pixels, not map pixels.
  QColor MapColour(QPoint p) { return QColor(w.map().grab().toImage().pixel(p)); }
  // Answers the next message box with a key press once it is up; returns its text.
  void AnswerNextBox(Qt::Key key, QString& text) {
    // The box runs its own event loop, in which this timer fires. The key is copied but the text
    // is held by reference, so the caller's string must live until then. There is one try: a box
    // that is not up after 50 ms fails the check.
    QTimer::singleShot(50, [&text, key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      QTest::keyClick(box, key);
    });
  }
};

TEST_F(Aids, TheRingMarksTheCurrentCountryOverTheMapOnly) {
  FirstTurn();
  // Tables and currentCountry count from 0, so entry 0 is country 1.
  const MarkerPos m = MarkerTable[0];
  ASSERT_EQ(w.map().ring(), QPoint(m.x, m.y));
  // The ring's lane lies seven map pixels right of the marker's middle pixel.
  const QPoint onRing = MapPoint(m.x + 4 + 7, m.y + 4);
  EXPECT_EQ(MapColour(onRing), QColor(Qt::white));
  // The same map pixel as onRing (4 + 7 = 11), read from the core's picture instead of the widget.
  // The ring is laid over the map by the widget and must not be drawn into this surface.
  const std::uint32_t core = g().ui.picMAIN.at(m.x + 11, m.y + 4);
  EXPECT_NE(core, 0xFFFFFFu) << "the core's surface stays as drawn";
  ClickMenu(fraKUNI, 3);  // 時機を待つ: the computers move, then country 2, the player's again
  // Both conditions are needed: the command phase alone does not tell whose turn it is. Index 1 is
  // country 2.
  ASSERT_TRUE(RunUntil([&] { return g().s.phase == phase::Command && g().s.currentCountry == 1; }));
  EXPECT_EQ(w.map().ring(), QPoint(MarkerTable[1].x, MarkerTable[1].y));
  EXPECT_NE(MapColour(onRing), QColor(Qt::white)) << "the old ring is gone";
}

class RingAtZoom : public Aids, public ::testing::WithParamInterface<int> {};

TEST_P(RingAtZoom, GrowsWithTheMap) {
  const int z = GetParam();
  FirstTurn();
  w.setZoom(z);
  const MarkerPos m = MarkerTable[0];
  // A fixed 32-bit format without alpha lets pixels be compared directly with the core's colours.
  const QImage shown = w.map().grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Map pixel (x, y) is the block of z x z widget pixels after the border: its corners.
  auto at = [&](int x, int y) {
    // The border is scaled along with the map, so it is added before multiplying. At zoom 3 a map
    // pixel covers offsets 0 to 2 from this corner, and the second sample is taken at +2; at zoom
    // 1 both samples are the same pixel.
    const QPoint corner = (QPoint(x, y) + QPoint(desktop::kPicBorder, desktop::kPicBorder)) * z;
    const QColor first(shown.pixel(corner)), last(shown.pixel(corner + QPoint(z - 1, z - 1)));
    EXPECT_EQ(first, last) << x << "," << y << " is one block";
    return first;
  };
  // Gives the colour the core itself drew, which the widget must show wherever the ring does not
  // cover it.
  auto core = [&](int x, int y) { return QColor(QRgb(g().ui.picMAIN.at(x, y))); };
  // White six and seven map pixels out from the marker's middle, on every side: the
  // frame's outer line and the lane round it. Inside and beyond, the core's map.
  for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
    SCOPED_TRACE(testing::Message() << dx << "," << dy);
    const int x = m.x + 4, y = m.y + 4;
    EXPECT_EQ(at(x + 6 * dx, y + 6 * dy), QColor(Qt::white));
    EXPECT_EQ(at(x + 7 * dx, y + 7 * dy), QColor(Qt::white));
    EXPECT_EQ(at(x + 5 * dx, y + 5 * dy), core(x + 5 * dx, y + 5 * dy)) << "the frame's inner line";
    EXPECT_EQ(at(x + 8 * dx, y + 8 * dy), core(x + 8 * dx, y + 8 * dy)) << "outside the lane";
  }
  EXPECT_EQ(at(m.x + 4, m.y + 4), core(m.x + 4, m.y + 4));
  // Seven pixels out both ways from the middle, as 4 - 7 = -3. A square lane would paint this
  // pixel white; here the core's map must show through.
  EXPECT_EQ(at(m.x - 3, m.y - 3), core(m.x - 3, m.y - 3)) << "the lane's corner, for a round look";
}

INSTANTIATE_TEST_SUITE_P(Zooms, RingAtZoom, ::testing::Values(1, 2, 3));

TEST_F(Aids, NoRingAtTheTitleOrWhileTheComputerMoves) {
  EXPECT_FALSE(w.map().ring().has_value());
  StartNewGame();
  // StartNewGame() returns while the opening wait still runs, before a country has been given the
  // command, so the ring is still empty.
  EXPECT_FALSE(w.map().ring().has_value()) << "the opening pause";
}

TEST_F(Aids, ACountryIsPickedByItsNumberFromTheKeyboard) {
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  ASSERT_EQ(g().s.phase, phase::PickForce);
  Key(Qt::Key_1);
  // No Return follows: the second digit completes the pick. The 1 before it must not be taken as
  // country 1, or the proposed force would be wrong.
  Key(Qt::Key_6);  // country 16, force 2's
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.proposedForce, 2);
  EXPECT_TRUE(FrameShown(fraKAHI));
}

TEST_F(Aids, EscapeCancelsAPickAsARightClickDoes) {
  FirstTurn();
  ClickMenu(fraKUNI, 2);  // 情報
  ASSERT_EQ(g().s.phase, phase::InfoPick);
  // The pick is dropped without choosing a country, and the command menu has to come back with it.
  Key(Qt::Key_Escape);
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_TRUE(FrameShown(fraKUNI));
}

TEST_F(Aids, TheHireDialogWorksFromTheKeyboard) {
  FirstTurn();
  // Fixes the upper limit of the slider: 1234 gold allows 123 soldiers, a tenth rounded down.
  g().s.current().gold = 1234;
  ClickMenu(fraKUNI, 1);
  ClickMenu(fraGUNZI, 1);
  desktop::QuantityDialogWindow* d = game.dialogWindow(DialogId::HEI);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  QTest::keyClick(d, Qt::Key_PageUp);
  // Page Up adds 10 and Right adds 1, which gives the 11 checked below.
  QTest::keyClick(d, Qt::Key_Right);
  EXPECT_EQ(d->slider(0).value(), 11);
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　 11/ 123"));
  EXPECT_EQ(d->focusFrame().geometry(), d->slider(0).geometry());
  QTest::keyClick(d, Qt::Key_End);
  // Read from the core's row rather than the slider, to show that key moves reach the game and not
  // just the widget.
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 123);
  QTest::keyClick(d, Qt::Key_Home);
  // Home has gone back to 0, so one step right makes 1, the count the order must hold after
  // Return.
  QTest::keyClick(d, Qt::Key_Right);
  QTest::keyClick(d, Qt::Key_Return);
  EXPECT_EQ(g().s.phase, phase::HireConfirm);
  EXPECT_EQ(g().s.order.hireCount, 1);
}

TEST_F(Aids, TabMovesTheTransportDialogsFocusAndEscapeIsCancel) {
  desktop::QuantityDialogWindow* d = OpenTransport();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  QTest::keyClick(d, Qt::Key_Tab);
  QTest::keyClick(d, Qt::Key_Tab);
  // Two Tabs have moved the focus from slider 0 to slider 2, so the page step of 10 must land
  // there.
  QTest::keyClick(d, Qt::Key_PageUp);
  EXPECT_EQ(d->slider(2).value(), 10);
  EXPECT_EQ(d->focusFrame().geometry(), d->slider(2).geometry());
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_EQ(g().s.phase, phase::Command);
  // The phase changes at once, but the dialog's window may go a little later, so its end is waited
  // for.
  EXPECT_TRUE(RunUntil([&] { return game.dialogWindow(DialogId::INPUT) == nullptr; }));
}

// Tab held in the transport dialog: the focus moves one slider on, however the key
// repeat's pairs come; two strokes move it two.
class HeldTab : public Aids, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldTab, MovesTheFocusOnce) {
  desktop::QuantityDialogWindow* d = OpenTransport();
  ASSERT_NE(d, nullptr);
  // Starting from 0 makes the final focus index equal to the number of moves.
  ASSERT_EQ(g().ui.frmINPUT.focus, 0);
  SendHeld(d, GetParam(), Qt::Key_Tab, Qt::NoModifier, 23);
  // A case marked once is a single long press and ends on slider 1; the others are two strokes and
  // end on slider 2.
  EXPECT_EQ(g().ui.frmINPUT.focus, GetParam().once ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldTab, ::testing::ValuesIn(kHeldCases), HeldCaseName);

TEST_F(Aids, F2ShowsTheChronicleNewestLastAndFollowsTheGame) {
  FirstTurn();
  Key(Qt::Key_F2);
  desktop::ChronicleWindow& c = game.chronicle();
  ASSERT_TRUE(c.isVisible());
  ASSERT_GE(c.rows(), 1);
  // The core ends its lines with CR LF and the list shows plain line feeds, so the text is
  // converted before comparing.
  EXPECT_EQ(c.textAt(c.rows() - 1), QString::fromStdString(g().chronicle.entries().back().text).replace("\r\n", "\n"));
  EXPECT_EQ(c.dateAt(c.rows() - 1), QStringLiteral("1560年4月"));
  for (int i = 0; i < c.rows(); ++i) EXPECT_EQ(c.shownDateAt(i), c.dateAt(i)) << "every row is dated: " << i;
  EXPECT_EQ(c.list().editTriggers(), QAbstractItemView::NoEditTriggers);
  Key(Qt::Key_3);  // the game keeps the keyboard: 情報
  EXPECT_EQ(g().s.phase, phase::InfoPick);
  Key(Qt::Key_Escape);
  ClickMenu(fraKUNI, 3);  // the computers take their turns
  // The list may lag behind the core while it catches up, so the row count is compared only once
  // that is over.
  ASSERT_TRUE(RunUntil([&] { return g().s.phase == phase::Command && !c.catchingUp(); }));
  EXPECT_EQ(static_cast<std::size_t>(c.rows()), g().chronicle.entries().size());
  EXPECT_EQ(c.textAt(c.rows() - 1), QString::fromStdString(g().chronicle.entries().back().text).replace("\r\n", "\n"));
  // Kept to show that closing the chronicle touches neither the message nor the phase.
  const std::string before = g().ui.lblMES.text;
  const int phaseBefore = g().s.phase;
  Key(Qt::Key_F2);
  EXPECT_FALSE(c.isVisible()) << "F2 again closes it";
  EXPECT_EQ(g().ui.lblMES.text, before);
  EXPECT_EQ(g().s.phase, phaseBefore);
}

TEST_F(Aids, TheHandbookOpensTheChronicleAndTheStandings) {
  Key(Qt::Key_F1);
  desktop::HandbookWindow* help = w.help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("ゾルガ — 取扱説明書"));
  Click(help->chronicleButton());
  EXPECT_TRUE(game.chronicle().isVisible());
  EXPECT_EQ(game.chronicle().windowTitle(), QStringLiteral("ゾルガ — これまでの出来事"));
  // Opened from the title, before a game has begun, so the list must be empty.
  EXPECT_EQ(game.chronicle().rows(), 0) << "the title's prompts are no events";
  Click(help->standingsButton());
  EXPECT_TRUE(game.standings().isVisible());
}

TEST_F(Aids, CtrlNAsksAndNoChangesNothing) {
  FirstTurn();
  const std::string before = g().ui.lblMES.text;
  QString asked;
  // Set up before the shortcut, because Key() does not return until the box has been answered.
  AnswerNextBox(Qt::Key_N, asked);
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(asked, QStringLiteral("現在のゲームをやめて、はじめからやり直しますか？"));
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_EQ(g().ui.lblMES.text, before);
}

TEST_F(Aids, CtrlNAndYesGoBackToTheTitle) {
  FirstTurn();
  QString asked;
  AnswerNextBox(Qt::Key_Y, asked);
  Key(Qt::Key_N, Qt::ControlModifier);
  // The text is filled in only by the answered box, so this proves that the question was asked
  // before the game was dropped.
  EXPECT_FALSE(asked.isEmpty());
  EXPECT_EQ(g().s.phase, phase::Title);
  EXPECT_TRUE(FrameShown(fraMODE));
  EXPECT_EQ(w.message().text(), QStringLiteral("モードを選択してください"));
  EXPECT_TRUE(w.year().text().isEmpty());
  EXPECT_FALSE(w.map().ring().has_value());
}

TEST_F(Aids, CtrlNNeverFiresWhileADialogIsOpen) {
  FirstTurn();
  ClickMenu(fraKUNI, 1);
  ClickMenu(fraGUNZI, 1);
  desktop::QuantityDialogWindow* d = game.dialogWindow(DialogId::HEI);
  ASSERT_NE(d, nullptr);
  // The count of boxes so far; a question from either key press below would raise it.
  const unsigned boxes = game.messageBox().shown();
  QTest::keyClick(d, Qt::Key_N, Qt::ControlModifier);
  // The shortcut is sent to the main window as well as to the dialog, since either could take it.
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(game.messageBox().shown(), boxes);
  EXPECT_EQ(g().s.phase, phase::HireDialog);
}

TEST_F(Aids, TheSlotButtonsTellWhatTheSlotsHold) {
  ClickMenu(fraMODE, 1);  // データロード
  ASSERT_TRUE(FrameShown(fraFILE));
  // The contents are told in the tooltip alone; the button keeps its own caption, as the next
  // check shows.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.frame(fraFILE).button(i).toolTip(), QStringLiteral("空き")) << i;
  EXPECT_EQ(w.frame(fraFILE).button(0).text(), QStringLiteral("ファイル１"));
}

}  // namespace
}  // namespace zolga::test
