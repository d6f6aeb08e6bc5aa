// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom on a 1920 x 1200 screen (the offscreen platform's configured screen): the
// keys step it as far as the window and its adviser strip fit, the first start and the
// settings choose it, and F11 fills the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "FreshSettings.h"
#include "HeldKeys.h"
#include "WindowFixture.h"
#include "app/Settings.h"
#include "drawing/ZoomLevels.h"

namespace zolga {
namespace {

using test::WindowFixture;

using test::FreshSettings;

// The zoom a run opens at on `screen`, as main() asks for it.
int Starting(std::optional<int> asked, const QScreen* screen, QSize window) {
  return desktop::StartingZoom(asked, desktop::SavedZoom(), screen, window);
}

class BigScreen : public FreshSettings, public WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1200));
    WindowFixture::SetUp();
  }
  void Zoom(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) { Key(key, mods); }
};

// The window at 1x with the strip (483 x 426) and without it (483 x 386).
struct StripCase {
  bool shown;
  QSize atOne;
  int largest;
};
constexpr StripCase kStripCases[] = {{true, {483, 426}, 2}, {false, {483, 386}, 3}};

TEST_F(BigScreen, ZoomKeysStepByOneAsFarAsTheWindowFits) {
  for (const StripCase& c : kStripCases) {
    SCOPED_TRACE(c.shown ? "strip shown" : "strip hidden");
    if (w.adviserStripShown() != c.shown) Key(Qt::Key_F4);
    ASSERT_EQ(w.adviserStripShown(), c.shown);
    EXPECT_EQ(w.size(), c.atOne);
    Zoom(Qt::Key_Plus);
    EXPECT_EQ(w.zoom(), 2);
    EXPECT_EQ(w.size(), c.atOne * 2);
    Zoom(Qt::Key_Equal);
    Zoom(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w.zoom(), c.largest) << "one more does not fit the 1200 pixels";
    EXPECT_EQ(w.size(), c.atOne * c.largest);
    Zoom(Qt::Key_Minus);
    EXPECT_EQ(w.zoom(), c.largest - 1);
    Zoom(Qt::Key_Minus, Qt::KeypadModifier);
    Zoom(Qt::Key_Minus);
    EXPECT_EQ(w.zoom(), 1);
    Zoom(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier);
    Zoom(Qt::Key_Plus);
    ASSERT_EQ(w.zoom(), std::min(3, c.largest));
    Zoom(Qt::Key_0);
    EXPECT_EQ(w.zoom(), 1);
    EXPECT_EQ(w.size(), c.atOne) << "Ctrl+0 brings back the window as laid out";
    // Without Ctrl, + and - of the main keyboard and 0 are not zoom keys.
    Zoom(Qt::Key_Plus, Qt::NoModifier);
    Zoom(Qt::Key_Equal, Qt::NoModifier);
    EXPECT_EQ(w.zoom(), 1);
  }
}

TEST_F(BigScreen, ShowingTheStripAtAZoomItNoLongerFitsStepsTheZoomDown) {
  Key(Qt::Key_F4);
  Zoom(Qt::Key_Plus);
  Zoom(Qt::Key_Plus);
  ASSERT_EQ(w.zoom(), 3);
  ASSERT_EQ(desktop::SavedZoom(), 3);
  Key(Qt::Key_F4);
  EXPECT_TRUE(w.adviserStripShown());
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.size(), QSize(966, 852));
  EXPECT_EQ(desktop::SavedZoom(), 3) << "the user chose 3x; the strip's room is not his choice";
}

TEST_F(BigScreen, Ctrl0WorksByItsPlaceWhereTheLayoutPutsAnotherCharacterThere) {
  w.setZoom(2);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Agrave, Qt::ControlModifier, 19, 0, 0, QStringLiteral("à"));
  QApplication::sendEvent(&w, &press);
  EXPECT_EQ(w.zoom(), 1);
}

// The window's own keys held down, each as the window system may deliver it: they act on
// their press, once however the repeat's pairs come. Each leaves a mark of how often it acted.
struct HeldCommand {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  std::function<int(desktop::MainWindow&)> acted;
};

const HeldCommand kHeldCommands[] = {
    // From 1x with the strip hidden, 3x still fits: one step gives 2x, two give 3x.
    {"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, [](desktop::MainWindow& w) { return w.zoom() - 1; }},
    {"F11", Qt::Key_F11, Qt::NoModifier, [](desktop::MainWindow& w) { return w.fullScreen() ? 1 : 2; }},
    {"F4", Qt::Key_F4, Qt::NoModifier, [](desktop::MainWindow& w) { return w.adviserStripShown() ? 2 : 1; }},
};

void PrintTo(const HeldCommand& c, std::ostream* os) { *os << c.name; }

class HeldWindowKey : public BigScreen,
                      public ::testing::WithParamInterface<std::tuple<HeldCommand, test::HeldCase>> {};

TEST_P(HeldWindowKey, ActsOnce) {
  const auto& [command, held] = GetParam();
  if (command.key != Qt::Key_F4) Key(Qt::Key_F4);
  ASSERT_EQ(w.zoom(), 1);
  test::SendHeld(&w, held, command.key, command.mods);
  EXPECT_EQ(command.acted(w), held.once ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldWindowKey,
                         ::testing::Combine(::testing::ValuesIn(kHeldCommands), ::testing::ValuesIn(test::kHeldCases)),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

TEST_F(BigScreen, TheZoomChosenSurvivesARestartAndTheCommandLineOneDoesNot) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(desktop::SavedZoom(), std::nullopt);
  Zoom(Qt::Key_Plus);
  ASSERT_EQ(w.zoom(), 2);
  EXPECT_EQ(desktop::SavedZoom(), 2);
  {
    // The next run, as main() starts it.
    test::FakeMusic music2;
    test::FakeEffect effect2;
    test::FakePlatform platform2;
    desktop::DesktopGame next(test::MakeTestPictures(), music2, effect2, platform2,
                              Starting(std::nullopt, screen, desktop::WindowAtOne(true)));
    EXPECT_EQ(next.window().zoom(), 2);
    EXPECT_EQ(next.window().size(), QSize(966, 852));
  }
  // "--zoom 1" for one run: shown, not saved.
  EXPECT_EQ(Starting(1, screen, desktop::WindowAtOne(true)), 1);
  EXPECT_EQ(desktop::SavedZoom(), 2);
  // A zoom saved on a larger screen is as much as fits on this one, with the strip or
  // without it.
  desktop::SaveZoom(9);
  for (const StripCase& c : kStripCases) {
    EXPECT_EQ(Starting(std::nullopt, screen, desktop::WindowAtOne(c.shown)), c.largest) << c.shown;
    EXPECT_EQ(Starting(5, screen, desktop::WindowAtOne(c.shown)), c.largest) << c.shown;
  }
}

TEST_F(BigScreen, AFirstStartOpensAt2xAndSoDoesASavedZoomThatIsNone) {
  for (const StripCase& c : kStripCases)
    EXPECT_EQ(Starting(std::nullopt, QGuiApplication::primaryScreen(), desktop::WindowAtOne(c.shown)), 2);
  EXPECT_FALSE(desktop::StartsFullScreen(std::nullopt, std::nullopt, QGuiApplication::primaryScreen()))
      << "in a window: full screen would show the game no larger";
  // Written by hand, or by a damaged earlier run.
  for (const char* saved : {"0", "-3", "two", ""}) {
    QSettings(path(), QSettings::IniFormat).setValue(QStringLiteral("window/zoom"), QString::fromLatin1(saved));
    for (const StripCase& c : kStripCases)
      EXPECT_EQ(Starting(std::nullopt, QGuiApplication::primaryScreen(), desktop::WindowAtOne(c.shown)), 2)
          << "window/zoom=" << saved;
  }
}

TEST(FirstStartZoom, TheLargestWhoseGameIsAtMostThreeQuartersOfTheScreenAndWhoseWindowFits) {
  struct Case {
    QSize window;
    QSize area;
    int zoom;
  };
  const QSize game(483, 386);
  const QSize strip(483, 426);
  const Case cases[] = {
      {strip, {1024, 768}, 1},  {strip, {1920, 1080}, 2}, {strip, {1920, 1200}, 2}, {strip, {2560, 1440}, 2},
      {strip, {3840, 2160}, 4}, {strip, {800, 600}, 1},   {strip, {640, 480}, 1},   {strip, {1920, 1040}, 2},
      {game, {1920, 1080}, 2},  {game, {3840, 2160}, 4},
      // A window much taller than the game: it must fit, whatever the game's share.
      {QSize(483, 800), {1920, 1200}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::FirstStartZoom(game, c.window, c.area), c.zoom)
        << c.window.height() << " in " << c.area.width() << "x" << c.area.height();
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
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(1920, 1200); }));
  EXPECT_TRUE(w.fullScreen());
  EXPECT_EQ(w.zoom(), 2) << "3x and its strip (1449 x 1278) do not fit";
  // The game and the strip under it, centred together.
  const QPoint corner((1920 - 966) / 2, (1200 - 852) / 2);
  EXPECT_EQ(w.stage().geometry(), QRect(corner, QSize(966, 772)));
  EXPECT_EQ(w.strip().geometry(), QRect(corner + QPoint(0, 772), QSize(966, 80)));
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, 0u) << "black around the game";
  EXPECT_EQ(shown.pixel(1919, 1199) & 0xFFFFFFu, 0u);
  // Without the strip the screen takes 3x; with it again, 2x.
  Key(Qt::Key_F4);
  EXPECT_EQ(w.zoom(), 3);
  EXPECT_EQ(w.stage().geometry(), QRect((1920 - 1449) / 2, (1200 - 1158) / 2, 1449, 1158));
  EXPECT_FALSE(w.strip().isVisible());
  Key(Qt::Key_F4);
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.stage().geometry(), QRect(corner, QSize(966, 772)));
  // Zoom keys in full screen stay within the screen and are not saved.
  Zoom(Qt::Key_Minus);
  EXPECT_EQ(w.zoom(), 1);
  EXPECT_EQ(w.stage().geometry(), QRect((1920 - 483) / 2, (1200 - 426) / 2, 483, 386));
  Zoom(Qt::Key_Plus);
  Key(Qt::Key_F11);
  ASSERT_TRUE(test::RunUntil([&] { return w.size() == QSize(966, 852); }));
  EXPECT_FALSE(w.fullScreen());
  EXPECT_EQ(w.zoom(), 2);
  EXPECT_EQ(w.pos(), placed);
  EXPECT_EQ(w.stage().pos(), QPoint(0, 0));
  EXPECT_EQ(w.strip().pos(), QPoint(0, 772));
  EXPECT_EQ(desktop::SavedZoom(), 2);
}

}  // namespace
}  // namespace zolga
