// SPDX-License-Identifier: GPL-3.0-or-later
// A handheld's 1280 x 800 screen (the offscreen platform's configured screen), where the
// window with the adviser's strip under the game fits only at 1x: full screen plays at
// 2x with the strip beside the game, and a first start opens so. On every other screen
// the strip stays under the game.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "EnglishTexts.h"
#include "FreshSettings.h"
#include "StripColumn.h"
#include "WindowFixture.h"
#include "app/Settings.h"
#include "drawing/FullScreen.h"
#include "drawing/ZoomLevels.h"

// Readable failure messages for Qt's places.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }

namespace zolga {
namespace {

using test::WindowFixture;

struct ScreenCase {
  QSize screen;
  bool stripShown;
  int zoom;
  QRect game;
  QRect strip;  // empty while hidden
  bool beside;
};

// Worked out by hand from the game's 483 x 386 at 1x, the strip's 40 under it and a
// column of 120 to 160 beside it, each times the zoom, everything centred.
const ScreenCase kScreens[] = {
    {{1024, 768}, true, 1, {270, 171, 483, 386}, {270, 557, 483, 40}, false},
    {{1024, 768}, false, 1, {270, 191, 483, 386}, {}, false},
    {{1280, 800}, true, 2, {0, 14, 966, 772}, {966, 14, 314, 772}, true},
    {{1280, 800}, false, 2, {157, 14, 966, 772}, {}, false},
    {{1280, 720}, true, 1, {398, 147, 483, 386}, {398, 533, 483, 40}, false},
    {{1366, 768}, true, 1, {441, 171, 483, 386}, {441, 557, 483, 40}, false},
    // 966 + 240 is more than 1200: no room for the column at 2x.
    {{1200, 800}, true, 1, {358, 187, 483, 386}, {358, 573, 483, 40}, false},
    {{1206, 772}, true, 2, {0, 0, 966, 772}, {966, 0, 240, 772}, true},
    // The column no wider than 320 at 2x, the two centred together.
    {{1920, 800}, true, 2, {317, 14, 966, 772}, {1283, 14, 320, 772}, true},
    {{1920, 1080}, true, 2, {477, 114, 966, 772}, {477, 886, 966, 80}, false},
    // 3x would fit with the strip beside the game; the strip stays under it at 2x.
    {{1920, 1200}, true, 2, {477, 174, 966, 772}, {477, 946, 966, 80}, false},
    {{1920, 1200}, false, 3, {235, 21, 1449, 1158}, {}, false},
    {{2560, 1600}, true, 3, {555, 161, 1449, 1158}, {555, 1319, 1449, 120}, false},
};

TEST(FullScreenPlaces, EachScreenTakesItsLargestZoomWithTheStripUnderTheGameOrBesideIt) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) +
                 (c.stripShown ? " strip shown" : " strip hidden"));
    const int zoom = desktop::FullScreenZoom(c.screen, c.stripShown);
    EXPECT_EQ(zoom, c.zoom);
    const desktop::StripPlaces places = desktop::FullScreenPlaces(c.screen, c.stripShown, zoom);
    EXPECT_EQ(places.game, c.game);
    EXPECT_EQ(places.strip, c.strip);
    EXPECT_EQ(places.beside, c.beside);
    const QRect screen(QPoint(0, 0), c.screen);
    EXPECT_TRUE(screen.contains(places.game));
    if (c.stripShown) {
      EXPECT_TRUE(screen.contains(places.strip)) << "the strip in view";
      EXPECT_FALSE(places.strip.intersects(places.game)) << "and clear of the game";
      EXPECT_EQ(desktop::StripBesideOn(c.screen), c.beside);
    }
  }
}

TEST(FullScreenPlaces, TheWindowKeepsTheStripUnderTheGame) {
  for (const int zoom : {1, 2, 3}) {
    const desktop::StripPlaces places = desktop::WindowPlaces(true, zoom);
    EXPECT_EQ(places.game, QRect(0, 0, 483 * zoom, 386 * zoom));
    EXPECT_EQ(places.strip, QRect(0, 386 * zoom, 483 * zoom, 40 * zoom));
    EXPECT_FALSE(places.beside);
    EXPECT_TRUE(desktop::WindowPlaces(false, zoom).strip.isEmpty());
  }
}

class Handheld : public test::FreshSettings, public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
    WindowFixture::SetUp();
  }
  QRect MapInWindow(desktop::MainWindow& win) { return QRect(win.map().mapTo(&win, QPoint(0, 0)), win.map().size()); }
  // The game, its map and the strip where `places` puts them, the strip in view.
  void ExpectPlaced(desktop::MainWindow& win, const desktop::StripPlaces& places) {
    EXPECT_EQ(win.stage().geometry(), places.game);
    EXPECT_EQ(win.strip().geometry(), places.strip);
    EXPECT_EQ(win.strip().column(), places.beside);
    EXPECT_TRUE(win.strip().isVisible());
    EXPECT_TRUE(win.rect().contains(win.strip().geometry()));
    EXPECT_FALSE(win.strip().geometry().intersects(MapInWindow(win))) << "the strip leaves the map clear";
  }
};

TEST_F(Handheld, F11PlaysAt2xWithTheStripBesideTheGame) {
  EXPECT_EQ(w.largestZoom(), 1) << "the window with its strip (966 x 852 at 2x) does not fit";
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(1280, 800); }));
  EXPECT_TRUE(w.fullScreen());
  EXPECT_EQ(w.zoom(), 2);
  ExpectPlaced(w, {{0, 14, 966, 772}, {966, 14, 314, 772}, true});
  EXPECT_EQ(MapInWindow(w), QRect(0, 14, 648, 488));
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, 0u) << "black above the game";
  EXPECT_EQ(shown.pixel(1279, 799) & 0xFFFFFFu, 0u) << "and under the strip";
  // Without the strip the game alone is centred at 2x; with it again, beside it.
  Key(Qt::Key_F4);
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.stage().geometry(), QRect(157, 14, 966, 772));
  EXPECT_FALSE(w.strip().isVisible());
  Key(Qt::Key_F4);
  ExpectPlaced(w, {{0, 14, 966, 772}, {966, 14, 314, 772}, true});
  // At 1x the strip fits under the game again, and goes back beside it at 2x.
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(w.zoom(), 1);
  ExpectPlaced(w, {{398, 187, 483, 386}, {398, 573, 483, 40}, false});
  Key(Qt::Key_Plus, Qt::ControlModifier);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(w.zoom(), 2) << "no further than fits";
  ExpectPlaced(w, {{0, 14, 966, 772}, {966, 14, 314, 772}, true});
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(483, 426); }));
  EXPECT_EQ(w.zoom(), 1);
  ExpectPlaced(w, {{0, 0, 483, 386}, {0, 386, 483, 40}, false});
  EXPECT_EQ(desktop::SavedZoom(), std::nullopt) << "full screen's zoom is not the window's";
}

TEST_F(Handheld, TheHandbookInFullScreenOpensInsideTheScreen) {
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(1280, 800); }));
  Key(Qt::Key_F1);
  ASSERT_NE(w.help(), nullptr);
  ASSERT_TRUE(test::RunUntil([&] { return w.help()->isVisible(); }));
  // Inside the game and the strip, 12 pixels in from their edges.
  EXPECT_TRUE(QRect(12, 26, 1256, 748).contains(w.help()->frameGeometry())) << w.help()->frameGeometry().y();
}

// A run as main() opens it on this screen: the zoom asked for on the command line, the
// one saved by an earlier run, neither.
struct StartCase {
  const char* name;
  std::optional<int> asked;
  std::optional<int> saved;
  bool fullScreen;
  QSize size;
};
const StartCase kStarts[] = {
    {"first start", std::nullopt, std::nullopt, true, {1280, 800}},
    {"zoom saved", std::nullopt, 1, false, {483, 426}},
    {"zoom 2 saved on a larger screen", std::nullopt, 2, false, {483, 426}},
    {"--zoom 1", 1, std::nullopt, false, {483, 426}},
};

TEST_F(Handheld, AFirstStartOpensInFullScreenAndAZoomSavedOrAskedForInAWindow) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(c.name);
    QSettings(path(), QSettings::IniFormat).clear();
    if (c.saved) desktop::SaveZoom(*c.saved);
    test::FakeMusic music2;
    test::FakeEffect effect2;
    test::FakePlatform platform2;
    desktop::DesktopGame next(test::MakeTestPictures(), music2, effect2, platform2,
                              desktop::StartingZoom(c.asked, desktop::SavedZoom(), screen, desktop::WindowAtOne(true)));
    desktop::MainWindow& win = next.window();
    win.showAtStart(desktop::StartsFullScreen(c.asked, desktop::SavedZoom(), screen));
    ASSERT_TRUE(test::RunUntil([&] { return win.isVisible() && win.size() == c.size; })) << win.width();
    EXPECT_EQ(win.fullScreen(), c.fullScreen);
    if (!c.fullScreen) {
      EXPECT_EQ(win.zoom(), 1);
      continue;
    }
    EXPECT_EQ(win.zoom(), 2);
    ExpectPlaced(win, {{0, 14, 966, 772}, {966, 14, 314, 772}, true});
    EXPECT_EQ(desktop::SavedZoom(), std::nullopt) << "the next start is a first start again";
    // Leaving it, the window has had no place of its own: it opens in the middle.
    win.runCommand(desktop::WindowCommand::FullScreen);
    ASSERT_TRUE(test::RunUntil([&] { return win.size() == QSize(483, 426); }));
    EXPECT_EQ(win.frameGeometry().center(), QRect(0, 0, 1280, 800).center());
  }
}

// Every line the strip can show (here in Japanese), in the column beside the game.
TEST(HandheldStrip, EveryAdviceLineFitsTheColumn) { test::ExpectEveryLineFitsTheColumn(test::GatherEnglishAdvice()); }

}  // namespace
}  // namespace zolga
