// SPDX-License-Identifier: GPL-3.0-or-later
// A game played through the real window: clicks on the menus and the map, keys, the
// timers that carry it into the first turn, the map as drawn, the message box.
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "WindowFixture.h"
#include "window/MapWidget.h"
#include "view/MapView.h"

namespace zolga {
namespace {

using test::WindowFixture;

// The map as the window shows it, in map pixels.
QImage GrabbedMap(desktop::MainWindow& w) {
  return w.map().grab(QRect(desktop::kPicBorder, desktop::kPicBorder, kMapWidth, kMapHeight)).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the shown map and the core's surface differ, as text.
std::string FirstDifference(const QImage& shown, const Surface& s) {
  if (shown.size() != QSize(s.width, s.height)) return "size differs";
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if ((shown.pixel(x, y) & 0xFFFFFFu) != s.at(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

using GameThroughTheWindow = WindowFixture;

// The mouse from a marker onto the message beside it: the label over the map and the strip let go of
// the country; onto the map's border too, which is not the map.
TEST_F(GameThroughTheWindow, TheMapNamesNoCountryOnceTheMouseHasLeftIt) {
  PickFirstScenario();
  const QStringList prompt = w.strip().lines();
  struct Away {
    const char* name;
    std::function<void()> move;
  };
  const Away aways[] = {
      {"onto the message", [&] { QTest::mouseMove(&w.message()); }},
      {"onto the border", [&] { QTest::mouseMove(&w.map(), QPoint(0, 0)); }},
  };
  for (const Away& a : aways) {
    HoverMap(MarkerCentre(10));
    ASSERT_EQ(w.map().countryLabel().text(), QStringLiteral(" 11番国")) << a.name;
    ASSERT_NE(w.strip().lines(), prompt) << a.name;
    a.move();
    EXPECT_TRUE(test::RunUntil([&] { return w.map().countryLabel().text().isEmpty(); })) << a.name;
    EXPECT_EQ(w.strip().lines(), prompt) << a.name;
  }
}

TEST_F(GameThroughTheWindow, FromTheTitleIntoTheFirstTurnByClicks) {
  ClickMenu(fraMODE, 0);
  EXPECT_TRUE(FrameShown(fraSENA));
  EXPECT_EQ(w.message().text(), QStringLiteral("シナリオを選択してください"));
  ClickMenu(fraSENA, 0);
  EXPECT_EQ(g().s.phase, phase::PickForce);
  EXPECT_EQ(w.year().text(), QStringLiteral(" 1560年"));
  EXPECT_EQ(w.month().text(), QStringLiteral(" 4月"));
  EXPECT_EQ(FirstDifference(GrabbedMap(w), g().ui.picMAIN), "") << "the coloured squares as the core drew them";

  HoverMap(MarkerCentre(10));
  EXPECT_EQ(w.map().countryLabel().text(), QStringLiteral(" 11番国"));
  HoverMap(MapPoint(2, 2));  // open sea
  EXPECT_TRUE(w.map().countryLabel().text().isEmpty());
  EXPECT_EQ(FirstDifference(GrabbedMap(w), g().ui.picMAIN), "") << "the leader's face in the corner";

  ClickMap(MarkerCentre(10), Qt::RightButton);  // any other button picks nothing
  EXPECT_EQ(g().s.phase, phase::PickForce);
  ClickMap(MarkerCentre(10));
  EXPECT_EQ(g().s.phase, phase::AnswerForce);
  EXPECT_TRUE(FrameShown(fraKAHI));
  ClickMenu(fraKAHI, 1);  // 否
  EXPECT_EQ(g().s.phase, phase::PickForce);
  ClickMap(MarkerCentre(0));
  ClickMenu(fraKAHI, 0);  // 可
  EXPECT_TRUE(FrameShown(fraLV));
  EXPECT_EQ(g().s.playerForce, 0);
  ClickMenu(fraLV, 1);
  EXPECT_EQ(g().s.phase, phase::NextTurn);
  EXPECT_EQ(w.message().text(), QStringLiteral("それではゲームのスタートです"));
  EXPECT_TRUE(game.ticks().waitArmed()) << "the wait wakes at the changes of the second";
  EXPECT_FALSE(game.ticks().fastTicking()) << "nothing can advance while the wait is pending";

  // The timers carry the game into the first turn, country 1's, which is the user's.
  ASSERT_TRUE(WaitForPhase(phase::Command));
  EXPECT_EQ(g().s.currentCountry, 0);
  EXPECT_TRUE(FrameShown(fraKUNI));
  EXPECT_FALSE(game.ticks().fastTicking()) << "no timer runs while the game waits for the user";
  EXPECT_FALSE(game.ticks().waitArmed());
  EXPECT_EQ(effect.played, std::vector<std::string>{"/game/Sn01.Dat"});
  EXPECT_EQ(g().currentTrack, "/game/Bgm03.Dat");
  HoverMap(MapPoint(2, 2));
  // The ring round the current country lies over the map; beneath it is the core's surface.
  ASSERT_TRUE(w.map().ring().has_value());
  w.map().showRing(std::nullopt);
  EXPECT_EQ(FirstDifference(GrabbedMap(w), g().ui.picMAIN), "") << "the ruler panel as the core drew it";
}

TEST_F(GameThroughTheWindow, DigitKeysAndEnterActOncePerPress) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  g().s.country(0).truceMonths = 5;  // so that the look-up has its third page
  Key(Qt::Key_3);  // 情報: pick a country to look up
  ASSERT_EQ(g().s.phase, phase::InfoPick);
  ClickMap(MarkerCentre(0));
  ASSERT_EQ(g().s.phase, phase::InfoPage1);
  ASSERT_TRUE(w.ok().isVisible());
  // Enter held: auto-repeat pairs, then one release; one page forward.
  SendKey(QEvent::KeyPress, Qt::Key_Return, false);
  for (int i = 0; i < 4; ++i) {
    SendKey(QEvent::KeyRelease, Qt::Key_Return, true);
    SendKey(QEvent::KeyPress, Qt::Key_Return, true);
  }
  SendKey(QEvent::KeyRelease, Qt::Key_Return, false);
  EXPECT_EQ(g().s.phase, phase::InfoPage2);
  Click(w.ok());
  EXPECT_EQ(g().s.phase, phase::InfoPage3);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_FALSE(w.ok().isVisible());
  EXPECT_TRUE(FrameShown(fraKUNI));
}

TEST_F(GameThroughTheWindow, ComputerTurnsRunOnTheFastTimerAndStopWhenTheUserIsAsked) {
  // Country 11's force: the countries before its first one are the computer's, and
  // they play one per tick until the user's first turn.
  ClickMenu(fraMODE, 0);
  ClickMenu(fraSENA, 0);
  ClickMap(MarkerCentre(10));
  ClickMenu(fraKAHI, 0);
  ClickMenu(fraLV, 0);
  int firstOwn = 0;
  while (g().s.country(firstOwn).owner != g().s.playerForce) ++firstOwn;
  ASSERT_GT(firstOwn, 0);
  ASSERT_TRUE(WaitForPhase(phase::Command));
  EXPECT_EQ(g().s.current().owner, g().s.playerForce);
  EXPECT_GE(g().s.currentCountry, firstOwn) << "the computer's countries came first";
  EXPECT_GE(game.ticks().autoTicks(), static_cast<unsigned>(g().s.currentCountry));
  EXPECT_FALSE(game.ticks().fastTicking());
  EXPECT_FALSE(game.ticks().waitArmed());
}

TEST_F(GameThroughTheWindow, SavingShowsAModalMessageBoxOverTheWindow) {
  char tmpl[] = "/tmp/zolga-save-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  platform.saves = tmpl;
  ClickMenu(fraKUNI, 4);  // 記録
  ASSERT_TRUE(FrameShown(fraFILE));
  QString boxText, mesWhileShown;
  QWidget* boxParent = nullptr;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    boxText = box->text();
    boxParent = box->parentWidget();
    mesWhileShown = w.message().text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  ClickMenu(fraFILE, 0);
  EXPECT_EQ(boxText, QStringLiteral("現在のゲームデータを記録しました"));
  EXPECT_EQ(boxParent, &w);
  EXPECT_FALSE(mesWhileShown.isEmpty());
  EXPECT_EQ(mesWhileShown, QString::fromStdString(g().ui.lblMES.text).replace("\r\n", "\n"))
      << "the window was brought up to date first";
  EXPECT_EQ(game.messageBox().shown(), 1u);
  EXPECT_TRUE(std::filesystem::exists(std::string(tmpl) + "/SaveData1.Dat"));
  EXPECT_EQ(g().s.phase, phase::Command);
  EXPECT_TRUE(FrameShown(fraKUNI));
  std::filesystem::remove_all(tmpl);
}

TEST_F(GameThroughTheWindow, ClosingTheWindowStopsAndClosesTheMusicAndQuits) {
  music.log.clear();
  w.close();
  EXPECT_EQ(music.log, (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(platform.quits, 1);
}

TEST(MapPixels, PointsBecomeTheMapPixelTheyLieIn) {
  test::FakeMusic music;
  test::FakeEffect effect;
  test::FakePlatform platform;
  desktop::DesktopGame game(test::MakeTestPictures(), music, effect, platform);
  game.load();
  struct Case {
    QPointF at;
    bool inside;
    int x, y;
  };
  const Case cases[] = {
      {{2.0, 2.0}, true, 0, 0},          {{2.99, 2.5}, true, 0, 0},       {{12.5, 22.75}, true, 10, 20},
      {{321.9, 241.9}, true, 319, 239},  {{1.5, 10.0}, false, -1, 8},     {{322.0, 10.0}, false, 320, 8},
      {{10.0, 242.0}, false, 8, 240},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    EXPECT_EQ(game.window().map().mapPixelAt(c.at, x, y), c.inside) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(QPoint(x, y), QPoint(c.x, c.y)) << c.at.x() << "," << c.at.y();
  }
}

}  // namespace
}  // namespace zolga
