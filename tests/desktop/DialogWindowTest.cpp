// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity dialogs as Qt windows over the core's dialog state, driven by real clicks.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include "WindowFixture.h"
#include "model/NumberText.h"
#include "view/Dialogs.h"

namespace zolga {
namespace {

using desktop::QuantityDialogWindow;
using test::WindowFixture;

// The point of a scroll bar's part, as the style draws it.
QPoint PartOf(QScrollBar& bar, QStyle::SubControl part) {
  // A scroll bar's own initStyleOption is protected, so the option is filled by hand. The style
  // works out where the thumb and trough lie from the range, position and page step, so each must
  // match the bar, or the clicks would land on another part.
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar).center();
}

// Each test starts from a new game waiting for the player's command, and reads the outcome twice:
// in the core's state through g() and in the Qt window.
class Dialogs : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    StartNewGame();
    // A fatal failure here keeps the test body from running, so no test clicks menus before the
    // command phase is reached.
    ASSERT_TRUE(WaitForPhase(phase::Command));
  }
  // Walks the two menus as a player would. The dialog takes its maximum from the gold, so the
  // tests set the gold before calling this. The result must be checked for null before use.
  QuantityDialogWindow* OpenHire() {
    ClickMenu(fraKUNI, 1);   // 軍事
    ClickMenu(fraGUNZI, 1);  // 徴兵
    return game.dialogWindow(DialogId::HEI);
  }
  // Waits for both signs, the game no longer holding the window and no modal widget left to block
  // the main window's input.
  bool DialogGone(DialogId d) {
    return test::RunUntil([&] {
      return game.dialogWindow(d) == nullptr && QApplication::activeModalWidget() == nullptr;
    }, 2000);
  }
};

TEST_F(Dialogs, HireDialogByArrowTroughAllAndOk) {
  // One soldier per ten gold, the remainder dropped: 1234 gold gives a maximum of 123, as 5000
  // gives 500 and 9 gives 0 in the tests below.
  g().s.current().gold = 1234;
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(g().s.phase, phase::HireDialog);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("ゾルガ"));
  EXPECT_EQ(d->heading().text(), QStringLiteral("兵士を新たに何人雇いますか？"));
  // The opening text has no blank before the 0. Once the value changes, the figure is written with
  // a blank in the sign's place, as in the labels checked below.
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　0/ 123"));
  QScrollBar& bar = d->slider(0);
  EXPECT_EQ(bar.maximum(), 123);

  QTest::mouseClick(&bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddLine));
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 1);
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　 1/ 123"));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarAddPage));
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 11) << "one click in the trough is ten steps";
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　 11/ 123"));
  // From 11 one step back, not a page: 10.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, PartOf(bar, QStyle::SC_ScrollBarSubLine));
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 10);

  Click(d->allButton(0));
  EXPECT_EQ(bar.value(), 123);
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　 123/ 123"));

  // The main window takes nothing while the dialog is open.
  Key(Qt::Key_4);
  // Both ways in are tried, the key and the mouse. Either one getting through could move the phase
  // away from HireDialog.
  ClickMenu(fraGUNZI, 3);
  EXPECT_EQ(g().s.phase, phase::HireDialog);

  Click(d->okButton());
  EXPECT_EQ(g().s.phase, phase::HireConfirm);
  EXPECT_EQ(g().s.order.hireCount, 123);
  // The core marks the dialog closed at once, while the Qt window may go only when events are
  // processed, hence the wait on the next check.
  EXPECT_FALSE(g().ui.frmHEI.open);
  EXPECT_TRUE(DialogGone(DialogId::HEI));
  EXPECT_TRUE(FrameShown(fraKAHI)) << "the step's question comes in the main window";
}

TEST_F(Dialogs, DraggingTheThumbRewritesTheLabelOnlyWhenLetGo) {
  g().s.current().gold = 5000;
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  QScrollBar& bar = d->slider(0);
  const QPoint thumb = PartOf(bar, QStyle::SC_ScrollBarSlider);
  QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
  // No button caused the move but the left one is held. A scroll bar ignores a move without the
  // held button, and the thumb would stay put.
  QMouseEvent drag(QEvent::MouseMove, QPointF(thumb + QPoint(60, 0)), bar.mapToGlobal(QPointF(thumb + QPoint(60, 0))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&bar, &drag);
  EXPECT_GT(bar.sliderPosition(), 0) << "the thumb moves";
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 0);
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　0/ 500"));
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(60, 0));
  // How far 60 pixels carry the thumb depends on the style, so the value is read back and the bar
  // and label are compared with it, instead of expecting a fixed figure.
  const int v = g().ui.frmHEI.rows[0].value;
  EXPECT_GT(v, 0);
  EXPECT_EQ(bar.value(), v);
  EXPECT_EQ(d->label(0).text(), QString::fromStdString("雇う兵士　" + Num(v) + "/ 500"));
}

TEST_F(Dialogs, ACloseRequestLeavesItOpenAndCancelClosesIt) {
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  d->close();
  // Lets queued events run, so that a close carried out late would still be seen.
  QTest::qWait(20);
  EXPECT_TRUE(d->isVisible());
  EXPECT_TRUE(g().ui.frmHEI.open);
  // The same pointer shows that the window was kept, not closed and opened anew.
  EXPECT_EQ(game.dialogWindow(DialogId::HEI), d);
  Click(d->cancelButton());
  EXPECT_TRUE(DialogGone(DialogId::HEI));
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_TRUE(FrameShown(fraGUNZI));
}

TEST_F(Dialogs, EscapeActsAsCancel) {
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(DialogGone(DialogId::HEI));
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_TRUE(FrameShown(fraGUNZI));
}

TEST_F(Dialogs, AZeroMaximumLeavesTheFirstTextUnderAll) {
  g().s.current().gold = 9;
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  // All moves from 0 to a maximum of 0, which is no change, so the label keeps its opening form
  // without the blank.
  Click(d->allButton(0));
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　0/ 0"));
  Click(d->okButton());
  EXPECT_EQ(g().s.order.hireCount, 0);
}

TEST_F(Dialogs, ARightClickOnTheSliderOpensNoMenu) {
  g().s.current().gold = 5000;
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  QScrollBar& bar = d->slider(0);
  bool menuShown = false;
  bool looked = false;
  // A point in the trough, where a left click would move the value by ten, so a right click taken
  // for a left one would show in the value.
  const QPoint at = PartOf(bar, QStyle::SC_ScrollBarAddPage);
  QTest::mouseClick(&bar, Qt::RightButton, {}, at);
  // Should a menu open in a loop of its own, the first pass of that loop finds it up and
  // closes it; else the loop here finds no popup.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuShown = true;
      popup->close();
    }
    looked = true;
  });
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, bar.mapToGlobal(at));
  QApplication::sendEvent(&bar, &menu);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu left open";
  // Until the timer has run, a false menuShown proves nothing.
  ASSERT_TRUE(test::RunUntil([&] { return looked; }));
  EXPECT_FALSE(menuShown);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 0);
}

TEST_F(Dialogs, AWheelNotchMovesTheSliderOneStep) {
  g().s.current().gold = 5000;
  QuantityDialogWindow* d = OpenHire();
  ASSERT_NE(d, nullptr);
  QScrollBar& bar = d->slider(0);
  // The delta is the wheel's angle, 120 to a notch; negative y raises the value. The pixel delta
  // stays empty, as with a plain mouse wheel.
  const auto wheel = [&](QPoint delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
    QWheelEvent e(at, bar.mapToGlobal(at), QPoint(), delta, Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &e);
  };
  wheel({0, -120});  // towards the user
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 1);
  EXPECT_EQ(d->label(0).text(), QStringLiteral("雇う兵士　 1/ 500"));
  // Qt's own sliders turn a notch with Ctrl into a page step, which would give 1 + 10 = 11 here.
  wheel({0, -120}, Qt::ControlModifier);
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 2) << "a step, whatever the keys held";
  // A fine-grained wheel: half notches add up to one step.
  wheel({0, -60});
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 2);
  wheel({0, -60});
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 3);
  wheel({0, 120});
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 2);
  wheel({-120, 0});  // a tilt to the right
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 3);
  // Five notches back from 3 would reach -2; the value stops at 0.
  for (int i = 0; i < 5; ++i) wheel({0, 120});
  EXPECT_EQ(g().ui.frmHEI.rows[0].value, 0) << "no further than the end";
  EXPECT_EQ(bar.value(), 0);
}

struct Placement {
  const char* name;
  QRect expected;
};

TEST_F(Dialogs, TheWindowsHaveTheirSizesAndNoCloseButton) {
  ClickMenu(fraKUNI, 0);   // 政治
  ClickMenu(fraSEIZI, 3);  // 食糧売却
  QuantityDialogWindow* kome = game.dialogWindow(DialogId::KOME);
  ASSERT_NE(kome, nullptr);
  EXPECT_EQ(kome->size(), QSize(236, 105));
  const Qt::WindowFlags f = kome->windowFlags();
  EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool) << "a tool window stays out of the task bar";
  EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  const Placement small[] = {
      {"Label1", QRect(0, 0, 236, 20)}, {"comAll", QRect(152, 24, 81, 17)}, {"scrKOME", QRect(0, 40, 236, 25)},
      {"comOK", QRect(0, 72, 118, 33)}, {"comCANCEL", QRect(120, 72, 118, 33)},
  };
  // Must keep the order of the table above, since the loop pairs the two by index.
  const QWidget* widgets[] = {&kome->heading(), &kome->allButton(0), &kome->slider(0), &kome->okButton(), &kome->cancelButton()};
  for (std::size_t i = 0; i < std::size(small); ++i) EXPECT_EQ(widgets[i]->geometry(), small[i].expected) << small[i].name;
  // The labels keep a margin off the window's edge.
  EXPECT_EQ(kome->label(0).pos(), QPoint(6, 24));
  // The dialog is modal, so it has to be gone before the next one opens.
  Click(kome->cancelButton());
  ASSERT_TRUE(DialogGone(DialogId::KOME));

  // The transport dialog, opened by the core as its step does.
  g().s.phase = phase::TransportDialog;
  OpenTransportDialog(g());
  // The call above opens the dialog in the core's state; the refresh brings up its window, without
  // which the lookup below would find none.
  game.refresh();
  QuantityDialogWindow* input = game.dialogWindow(DialogId::INPUT);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->size(), QSize(236, 233));
  ASSERT_EQ(input->rowCount(), 3);
  // Each slider lies 16 below its label's top: 24 and 40, 80 and 96, 144 and 160.
  const int labelTop[] = {24, 80, 144}, sliderTop[] = {40, 96, 160};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(input->label(r).pos(), QPoint(6, labelTop[r])) << r;
    EXPECT_EQ(input->allButton(r).geometry(), QRect(152, labelTop[r], 81, 17)) << r;
    EXPECT_EQ(input->slider(r).geometry(), QRect(0, sliderTop[r], 236, 25)) << r;
  }
  EXPECT_EQ(input->okButton().geometry(), QRect(0, 200, 118, 33));
  EXPECT_EQ(input->cancelButton().geometry(), QRect(118, 200, 118, 33));
  EXPECT_EQ(input->heading().text(), QStringLiteral("輸送する物資の配分をしてください"));
  // Only the start is compared, since the figure after the slash depends on the country's gold.
  EXPECT_TRUE(input->label(0).text().startsWith(QStringLiteral("金　　 0/")));
}

}  // namespace
}  // namespace zolga
