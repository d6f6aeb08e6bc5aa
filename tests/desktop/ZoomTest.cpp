// SPDX-License-Identifier: GPL-3.0-or-later
// The window at 2x and 3x: the map in exact blocks, the mouse mapped back to map pixels,
// the dialogs, message boxes and help grown with it, and nothing of the game disturbed.
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "WindowFixture.h"
#include "dialogs/HandbookBrowser.h"
#include "drawing/Fonts.h"
#include "dialogs/HandbookWindow.h"
#include "save/SaveFormat.h"
#include "view/Dialogs.h"

namespace zolga {
namespace {

using test::WindowFixture;

// `small` with every pixel grown to a zoom x zoom block.
QImage Grown(const QImage& small, int zoom) { return small.scaled(small.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation); }

QImage Rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

class AtZoom : public WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  int z() const { return GetParam(); }
  // The point of the window `at` map pixel (x, y), `within` logical pixels into its block.
  QPointF MapPointAt(int x, int y, double within) const {
    const int border = desktop::kPicBorder * z();
    return {border + x * z() + within, border + y * z() + within};
  }
  void Press(const QPointF& at) {
    QMouseEvent e(QEvent::MouseButtonPress, at, w.map().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w.map(), &e);
  }
  void Move(const QPointF& at) {
    QMouseEvent e(QEvent::MouseMove, at, w.map().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w.map(), &e);
  }
};

TEST_P(AtZoom, TheMapAndItsBorderAreThePictureAt1xGrownPixelForPixel) {
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  const QImage atOne = Rgb(w.map().grab().toImage());
  ASSERT_EQ(atOne.size(), QSize(324, 244));
  w.setZoom(z());
  const QImage grown = Rgb(w.map().grab().toImage());
  ASSERT_EQ(grown.size(), QSize(324, 244) * z());
  EXPECT_TRUE(grown == Grown(atOne, z())) << "every map and border pixel an exact block";
  // And the map itself is the core's surface.
  const Surface& s = g().ui.picMAIN;
  for (int y = 0; y < s.height; y += 7)
    for (int x = 0; x < s.width; x += 5)
      ASSERT_EQ(grown.pixel(desktop::kPicBorder * z() + x * z() + z() - 1, desktop::kPicBorder * z() + y * z()) & 0xFFFFFFu,
                s.at(x, y))
          << x << "," << y;
}

TEST_P(AtZoom, AClickAtAZoomedPointPicksTheCountryOfThatMapPixel) {
  w.setZoom(z());
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  const MarkerPos m = MarkerTable[3];
  // Just beside the box: the first logical pixel of the next map pixel picks nothing.
  Press(MapPointAt(m.x + 12, m.y + 11, 0));
  EXPECT_EQ(g().s.phase, phase::PickForce);
  Move(MapPointAt(m.x + 11, m.y + 11, z() - 0.5));
  EXPECT_EQ(w.map().countryLabel().text(), QStringLiteral(" 4番国")) << "hover maps back too";
  // The last half pixel of the box's last map pixel.
  Press(MapPointAt(m.x + 11, m.y + 11, z() - 0.5));
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.pickedCountry, 3);
}

TEST_P(AtZoom, TheMessageKeepsItsBoldType) {
  // Ink per area of the panel's text at 1x and at the zoom: a lost bold is much lighter.
  const auto ink = [this] {
    const QImage img = Rgb(w.message().grab().toImage());
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) sum += qRed(img.pixel(x, y));
    return sum / (img.width() * img.height());
  };
  const double atOne = ink();
  w.setZoom(z());
  EXPECT_NEAR(ink() / atOne, 1.0, 0.15);
}

TEST_P(AtZoom, TheQuantityDialogGrowsWhenOpenedAndWhileOpen) {
  PickFirstScenario();
  w.setZoom(z());
  desktop::QuantityDialogWindow* d = OpenDialog(DialogId::HEI);
  ASSERT_NE(d, nullptr);
  const auto expectAt = [&](int zoom) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(d->size(), QSize(236, 105) * zoom);
    EXPECT_EQ(d->heading().geometry(), QRect(0, 0, 236 * zoom, 20 * zoom));
    EXPECT_EQ(d->heading().contentsRect(), QRect(6 * zoom, 2 * zoom, 224 * zoom, 16 * zoom))
        << "inside its border, with a margin each side";
    // A margin each side, off the window's edge and off 全部.
    EXPECT_EQ(d->label(0).geometry(), QRect(6 * zoom, 24 * zoom, 140 * zoom, 17 * zoom));
    EXPECT_EQ(d->allButton(0).geometry(), QRect(152 * zoom, 24 * zoom, 81 * zoom, 17 * zoom));
    EXPECT_EQ(d->slider(0).geometry(), QRect(0, 40 * zoom, 236 * zoom, 25 * zoom));
    EXPECT_EQ(d->okButton().geometry(), QRect(0, 72 * zoom, 118 * zoom, 33 * zoom));
    EXPECT_EQ(d->cancelButton().geometry(), QRect(118 * zoom, 72 * zoom, 118 * zoom, 33 * zoom));
    for (QWidget* t : std::initializer_list<QWidget*>{d, &d->label(0), &d->allButton(0), &d->okButton()})
      EXPECT_EQ(t->font().pixelSize(), 16 * zoom);
    EXPECT_EQ(d->slider(0).style()->pixelMetric(QStyle::PM_ScrollBarExtent),
              QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * zoom)
        << "the arrows grow too";
  };
  expectAt(z());
  w.setZoom(1);
  expectAt(1);
  w.setZoom(z());
  expectAt(z());
  // Still the same dialog in the same state.
  EXPECT_EQ(game.dialogWindow(DialogId::HEI), d);
  EXPECT_EQ(g().s.phase, phase::HireDialog);
  Click(d->cancelButton());
  EXPECT_NE(g().s.phase, phase::HireDialog);
}

TEST_P(AtZoom, AMessageBoxIsShownAtTheZoom) {
  w.setZoom(z());
  int pixels = 0, labelPixels = 0;
  QSize boxSize;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    pixels = box->font().pixelSize();
    labelPixels = box->findChild<QLabel*>()->font().pixelSize();
    boxSize = box->size();
    box->accept();
  });
  const std::string text = "現在のゲームデータを記録しました";
  game.messageBox().show(text);
  EXPECT_EQ(pixels, 16 * z());
  EXPECT_EQ(labelPixels, 16 * z());
  // The box at 1x, for its size.
  QSize atOne;
  w.setZoom(1);
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    atOne = box->size();
    box->accept();
  });
  game.messageBox().show(text);
  // As at 1x, grown: the text on one line, not broken into more, where the screen has the
  // room for it; else broken, and the box no wider than the screen.
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  const int line = QFontMetrics(desktop::GothicFont(desktop::kWindowFontPx * z())).horizontalAdvance(QString::fromStdString(text));
  if (line < screenWidth * 3 / 4) {
    EXPECT_GE(boxSize.width(), atOne.width() * z() * 8 / 10);
    EXPECT_GE(boxSize.height(), atOne.height() * z() * 8 / 10);
    EXPECT_LE(boxSize.height(), atOne.height() * z() * 12 / 10);
  } else {
    EXPECT_LE(boxSize.width(), screenWidth);
  }
}

TEST_P(AtZoom, ChangingTheZoomLeavesTheGameAndItsWaitAlone) {
  StartNewGame();
  ASSERT_EQ(g().s.phase, phase::NextTurn);
  ASSERT_TRUE(game.ticks().waitArmed());
  const std::string before = WriteSave(g().s);
  const std::string message = g().ui.lblMES.text;
  for (int zoom : {z(), 1, z()}) {
    w.setZoom(zoom);
    EXPECT_TRUE(game.ticks().waitArmed()) << zoom;
    EXPECT_EQ(WriteSave(g().s), before);
    EXPECT_EQ(g().s.phase, phase::NextTurn);
    EXPECT_EQ(g().ui.lblMES.text, message);
  }
  // The wait ends as it would have, into the first turn.
  ASSERT_TRUE(WaitForPhase(phase::Command));
  EXPECT_TRUE(FrameShown(fraKUNI));
}

TEST_P(AtZoom, F1OpensTheHandbookAtTheZoomInsideTheGameAndF1AgainClosesIt) {
  w.setZoom(z());
  Key(Qt::Key_F1);
  desktop::HandbookWindow* help = w.help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The pages in the handbook's reading type, the buttons in the window's.
  EXPECT_EQ(help->browser().font().pixelSize(), desktop::HandbookTypePx(z()));
  EXPECT_EQ(help->closeButton().font().pixelSize(), 16 * z());
  EXPECT_TRUE(w.frameGeometry().contains(help->frameGeometry()))
      << "the handbook never covers more than the game's window";
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(help, &f1);
  EXPECT_TRUE(test::RunUntil([&] { return w.help() == nullptr; }));
}

// The slot buttons' hints, and every tooltip, grow with the window's type and back.
TEST_P(AtZoom, TooltipsTakeTheZoomsType) {
  const int atOne = QToolTip::font().pixelSize();
  EXPECT_EQ(atOne, w.font().pixelSize());
  w.setZoom(z());
  EXPECT_EQ(QToolTip::font().pixelSize(), atOne * z());
  EXPECT_EQ(QToolTip::font().family(), w.font().family());
  w.setZoom(1);
  EXPECT_EQ(QToolTip::font().pixelSize(), atOne);
}

INSTANTIATE_TEST_SUITE_P(Zooms, AtZoom, ::testing::Values(2, 3));

}  // namespace
}  // namespace zolga
