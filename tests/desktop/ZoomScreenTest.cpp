// The zoom on a 1920 x 1200 screen (the offscreen platform's configured screen): the
// keys step it as far as the window fits, the first start and the settings choose it,
// and F11 fills the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "app/Settings.h"
#include "drawing/ZoomLevels.h"

namespace zolga {
namespace {

using test::WindowFixture;

// A settings folder of the test's own, empty at its start.
struct FreshSettings {
  QTemporaryDir dir;
  FreshSettings() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
  QString path() const { return dir.path() + QStringLiteral("/zolga/zolga.conf"); }
};

// The zoom a run opens at on this screen, as main() asks for it.
int Starting(std::optional<int> asked) {
  return desktop::StartingZoom(asked, desktop::SavedZoom(), QGuiApplication::primaryScreen());
}

class BigScreen : public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1200));
    WindowFixture::SetUp();
  }
  void Zoom(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) { Key(key, mods); }
  FreshSettings settings;
};

TEST_F(BigScreen, ZoomKeysStepByOneAsFarAsTheWindowFits) {
  EXPECT_EQ(w.size(), QSize(483, 386));
  Zoom(Qt::Key_Plus);
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.size(), QSize(966, 772));
  Zoom(Qt::Key_Equal);
  EXPECT_EQ(w.zoom(), 3);
  Zoom(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(w.zoom(), 3) << "4x (1932 x 1544) does not fit";
  Zoom(Qt::Key_Minus);
  EXPECT_EQ(w.zoom(), 2);
  Zoom(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(w.zoom(), 1);
  Zoom(Qt::Key_Minus);
  EXPECT_EQ(w.zoom(), 1);
  Zoom(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
  Zoom(Qt::Key_Plus);
  ASSERT_EQ(w.zoom(), 3);
  Zoom(Qt::Key_0);
  EXPECT_EQ(w.zoom(), 1);
  EXPECT_EQ(w.size(), QSize(483, 386)) << "Ctrl+0 brings back the window as laid out";
  // Without Ctrl, + and - of the main keyboard and 0 are not zoom keys.
  Zoom(Qt::Key_Plus, Qt::NoModifier);
  Zoom(Qt::Key_Equal, Qt::NoModifier);
  EXPECT_EQ(w.zoom(), 1);
}

TEST_F(BigScreen, Ctrl0WorksByItsPlaceWhereTheLayoutPutsAnotherCharacterThere) {
  w.setZoom(3);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Agrave, Qt::ControlModifier, 19, 0, 0, QStringLiteral("à"));
  QApplication::sendEvent(&w, &press);
  EXPECT_EQ(w.zoom(), 1);
}

TEST_F(BigScreen, AHeldZoomKeyStepsOnce) {
  for (bool repeat : {false, true, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, QString(), repeat);
    QApplication::sendEvent(&w, &press);
  }
  EXPECT_EQ(w.zoom(), 2);
}

TEST_F(BigScreen, TheZoomChosenSurvivesARestartAndTheCommandLineOneDoesNot) {
  EXPECT_EQ(desktop::SavedZoom(), std::nullopt);
  Zoom(Qt::Key_Plus);
  Zoom(Qt::Key_Plus);
  ASSERT_EQ(w.zoom(), 3);
  EXPECT_EQ(desktop::SavedZoom(), 3);
  {
    // The next run, as main() starts it.
    test::FakeMusic music2;
    test::FakeEffect effect2;
    test::FakePlatform platform2;
    desktop::DesktopGame next(test::MakeTestPictures(), music2, effect2, platform2,
                              Starting(std::nullopt));
    EXPECT_EQ(next.window().zoom(), 3);
    EXPECT_EQ(next.window().size(), QSize(1449, 1158));
  }
  // "--zoom 1" for one run: shown, not saved.
  EXPECT_EQ(Starting(1), 1);
  EXPECT_EQ(desktop::SavedZoom(), 3);
  // A zoom saved on a larger screen is as much as fits on this one.
  desktop::SaveZoom(9);
  EXPECT_EQ(Starting(std::nullopt), 3);
  EXPECT_EQ(Starting(5), 3);
}

TEST_F(BigScreen, AFirstStartOpensAt2xAndSoDoesASavedZoomThatIsNone) {
  EXPECT_EQ(Starting(std::nullopt), 2);
  // Written by hand, or by a damaged earlier run.
  for (const char* saved : {"0", "-3", "two", ""}) {
    QSettings(settings.path(), QSettings::IniFormat).setValue(QStringLiteral("window/zoom"), QString::fromLatin1(saved));
    EXPECT_EQ(Starting(std::nullopt), 2) << "window/zoom=" << saved;
  }
}

TEST(FirstStartZoom, TheLargestWhoseHeightIsAtMostThreeQuartersOfTheScreen) {
  struct Case {
    QSize area;
    int zoom;
  };
  const QSize base(483, 386);
  const Case cases[] = {
      {{1024, 768}, 1}, {{1920, 1080}, 2}, {{1920, 1200}, 2}, {{2560, 1440}, 2},
      {{3840, 2160}, 4}, {{800, 600}, 1}, {{640, 480}, 1}, {{1920, 1040}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::FirstStartZoom(base, c.area), c.zoom) << c.area.width() << "x" << c.area.height();
}

TEST(LargestZoom, TheWindowWithItsFrameFitsTheArea) {
  const QSize base(483, 386);
  EXPECT_EQ(desktop::LargestZoom(base, QSize(), QSize(1920, 1200)), 3);
  EXPECT_EQ(desktop::LargestZoom(base, QSize(0, 43), QSize(1920, 1200)), 2) << "a title bar too tall for 3x";
  EXPECT_EQ(desktop::LargestZoom(base, QSize(2, 30), QSize(1920, 1200)), 3);
  EXPECT_EQ(desktop::LargestZoom(base, QSize(), QSize(1920, 1080)), 2);
  EXPECT_EQ(desktop::LargestZoom(base, QSize(), QSize(400, 300)), 1) << "never below 1";
}

TEST_F(BigScreen, F11FillsTheScreenWithTheLargestZoomAndLeavingRestoresTheWindow) {
  Zoom(Qt::Key_Plus);
  ASSERT_EQ(w.zoom(), 2);
  w.move(100, 50);
  const QPoint placed = w.pos();
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(1920, 1200); }, 2000));
  EXPECT_TRUE(w.fullScreen());
  EXPECT_EQ(w.zoom(), 3);
  EXPECT_EQ(w.stage().geometry(), QRect((1920 - 1449) / 2, (1200 - 1158) / 2, 1449, 1158)) << "centred";
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, 0u) << "black around the game";
  EXPECT_EQ(shown.pixel(1919, 1199) & 0xFFFFFFu, 0u);
  // Zoom keys in full screen stay within the screen and are not saved.
  Zoom(Qt::Key_Minus);
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.stage().geometry(), QRect((1920 - 966) / 2, (1200 - 772) / 2, 966, 772));
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(966, 772); }, 2000));
  EXPECT_FALSE(w.fullScreen());
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.pos(), placed);
  EXPECT_EQ(w.stage().pos(), QPoint(0, 0));
  EXPECT_EQ(desktop::SavedZoom(), 2);
}

}  // namespace
}  // namespace zolga
