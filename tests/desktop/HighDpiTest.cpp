// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a device pixel ratio of 2: twice the size, the map in sharp 2 x 2 squares.
#include <QLabel>

#include "WindowFixture.h"
#include "window/MapWidget.h"

namespace zolga {
namespace {

using HighDpi = test::WindowFixture;

TEST_F(HighDpi, TheWindowIsTwiceTheSizeAndTheMapScaledByWholePixels) {
  ASSERT_EQ(w.devicePixelRatio(), 2.0);
  EXPECT_EQ(w.size(), QSize(483, 426)) << "the layout is in logical pixels";
  const QImage whole = w.grab().toImage();
  EXPECT_EQ(whole.size(), QSize(966, 852));

  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  const QImage map = w.map().grab(QRect(desktop::kPicBorder, desktop::kPicBorder, kMapWidth, kMapHeight)).toImage();
  ASSERT_EQ(map.size(), QSize(640, 480));
  const Surface& s = g().ui.picMAIN;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          ASSERT_EQ(map.pixel(2 * x + dx, 2 * y + dy) & 0xFFFFFFu, s.at(x, y)) << x << "," << y;
}

TEST_F(HighDpi, TheZoomMultipliesWithTheDevicePixelRatio) {
  w.setZoom(2);
  EXPECT_EQ(w.size(), QSize(966, 852));
  EXPECT_EQ(w.grab().toImage().size(), QSize(1932, 1704));
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  const QImage map = w.map().grab(QRect(2 * desktop::kPicBorder, 2 * desktop::kPicBorder, 2 * kMapWidth, 2 * kMapHeight)).toImage();
  ASSERT_EQ(map.size(), QSize(1280, 960));
  const Surface& s = g().ui.picMAIN;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      for (int d = 0; d < 16; ++d)
        ASSERT_EQ(map.pixel(4 * x + d % 4, 4 * y + d / 4) & 0xFFFFFFu, s.at(x, y)) << x << "," << y;
  // A click in the last device pixel of a country's box.
  const MarkerPos m = MarkerTable[3];
  const QPointF at(2 * desktop::kPicBorder + 2 * (m.x + 11) + 1.75, 2 * desktop::kPicBorder + 2 * (m.y + 11) + 1.75);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.map().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w.map(), &press);
  EXPECT_EQ(g().s.pickedCountry, 3);
}

TEST_F(HighDpi, TextIsRenderedAtTheFinerResolution) {
  const QImage mes = w.message().grab().toImage();
  EXPECT_EQ(mes.devicePixelRatio(), 2.0);
  EXPECT_EQ(mes.size(), QSize(962, 274));
  // Glyph edges fall between the logical pixels: some white pixels stand alone in a
  // 2 x 2 block, which a doubled low-resolution text would never show.
  int mixedBlocks = 0;
  for (int y = 0; y + 1 < mes.height(); y += 2)
    for (int x = 0; x + 1 < mes.width(); x += 2) {
      const QRgb a = mes.pixel(x, y), b = mes.pixel(x + 1, y), c = mes.pixel(x, y + 1), d = mes.pixel(x + 1, y + 1);
      if (!(a == b && b == c && c == d)) ++mixedBlocks;
    }
  EXPECT_GT(mixedBlocks, 50);
}

TEST_F(HighDpi, AMouseClickPicksTheMapPixelUnderIt) {
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  const MarkerPos m = MarkerTable[3];
  // The last half pixel of the box, in logical coordinates.
  const QPointF at(desktop::kPicBorder + m.x + 11 + 0.5, desktop::kPicBorder + m.y + 11 + 0.5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.map().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w.map(), &press);
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_EQ(g().s.pickedCountry, 3);
}

}  // namespace
}  // namespace zolga
