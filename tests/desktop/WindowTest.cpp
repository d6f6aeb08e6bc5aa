// frmMAIN offscreen: its size, the places and faces of its controls, and the keys.
#include <QLabel>

#include "WindowFixture.h"
#include "desktop/Fonts.h"
#include "desktop/Keys.h"

namespace zolga {
namespace {

using desktop::PixelRect;
using test::WindowFixture;

QRect R(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

using MainWindowLayout = WindowFixture;

TEST_F(MainWindowLayout, ClientAreaIsFixedAt483By386WithoutMaximize) {
  EXPECT_EQ(w.size(), QSize(483, 386));
  EXPECT_EQ(w.minimumSize(), QSize(483, 386));
  EXPECT_EQ(w.maximumSize(), QSize(483, 386));
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.windowTitle().trimmed().isEmpty());
}

TEST_F(MainWindowLayout, EveryControlLiesAtItsPlace) {
  struct Case {
    const char* name;
    QWidget* widget;
    QRect expected;
  };
  const Case cases[] = {
      {"picMAIN", &w.map(), QRect(0, 0, 324, 244)},
      {"lblMAPNO (inside the border)", &w.map().countryLabel(), QRect(2 + 224, 2 + 0, 97, 25)},
      {"lblYEAR", &w.year(), QRect(328, 0, 81, 16)},
      {"lblMONTH", &w.month(), QRect(416, 0, 65, 16)},
      {"lblMES", &w.message(), QRect(0, 248, 481, 137)},
      {"comOK", &w.ok(), QRect(0, 360, 481, 25)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), c.expected) << c.name;
  for (int f = 0; f < kFrameCount; ++f) {
    desktop::MenuFrame& frame = w.frame(static_cast<FrameId>(f));
    EXPECT_EQ(frame.geometry(), QRect(328, 24, 153, 217)) << f;
    for (int i = 0; i < frame.buttonCount(); ++i)
      EXPECT_EQ(frame.button(i).geometry(), QRect(32, 16 + 40 * i, 113, 33)) << f << " button " << i;
    const auto numbers = frame.findChildren<QLabel*>();
    ASSERT_EQ(numbers.size(), frame.buttonCount());
    for (int i = 0; i < frame.buttonCount(); ++i) {
      EXPECT_EQ(numbers[i]->text(), QString::number(i + 1) + ">");
      EXPECT_EQ(numbers[i]->pos(), QPoint(8, 24 + 40 * i));
      EXPECT_LE(numbers[i]->geometry().right(), frame.button(i).x()) << "the number lies left of its button";
    }
  }
  EXPECT_EQ(R(desktop::kMenuFrame), QRect(328, 24, 153, 217));
}

TEST_F(MainWindowLayout, FacesAndSizesOfTheText) {
  struct Case {
    const char* name;
    QFont font;
    const char* family;
    int pixels;
    bool bold;
    bool italic;
  };
  const Case cases[] = {
      {"window", w.font(), "IPAPGothic", 16, false, false},
      {"frame caption", w.frame(fraMODE).font(), "IPAPGothic", 16, true, true},
      {"menu button", w.frame(fraKUNI).button(0).font(), "IPAPGothic", 16, false, false},
      {"scenario button", w.frame(fraSENA).button(3).font(), "IPAPGothic", 13, false, false},
      {"number label", w.frame(fraKUNI).findChildren<QLabel*>().front()->font(), "IPAPGothic", 19, true, false},
      {"lblMES", w.message().font(), "IPAPMincho", 27, true, false},
      {"lblMAPNO", w.map().countryLabel().font(), "IPAPGothic", 16, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QFontInfo(c.font).family(), QString::fromLatin1(c.family)) << "the face is installed and used";
    EXPECT_EQ(c.font.pixelSize(), c.pixels);
    EXPECT_EQ(c.font.bold(), c.bold);
    EXPECT_EQ(c.font.italic(), c.italic);
  }
  EXPECT_EQ(w.message().palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(w.map().countryLabel().palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(w.map().countryLabel().autoFillBackground()) << "transparent over the map";
}

TEST_F(MainWindowLayout, TheTitleShowsOnlyTheModeMenuAndTheMessage) {
  for (int f = 0; f < kFrameCount; ++f) EXPECT_EQ(FrameShown(static_cast<FrameId>(f)), f == fraMODE) << f;
  EXPECT_FALSE(w.ok().isVisible());
  EXPECT_EQ(w.message().text(), QStringLiteral("モードを選択してください"));
  EXPECT_TRUE(w.year().text().isEmpty());
  EXPECT_EQ(w.frame(fraMODE).caption(), QStringLiteral("モード選択"));
  EXPECT_EQ(w.frame(fraMODE).button(1).text(), QStringLiteral("データロード"));
}

TEST_F(MainWindowLayout, MessageLinesSeparatedByCrLfShowAsLines) {
  g().ui.lblMES.text = "一行目\r\n二行目";
  game.refresh();
  EXPECT_EQ(w.message().text(), QStringLiteral("一行目\n二行目"));
}

// Rows of the message panel's content (band i: the i-th line's height) that hold text.
std::vector<bool> LinesWithText(QLabel& panel, int lines) {
  const QImage img = panel.grab().toImage();
  const int pitch = panel.font().pixelSize();
  std::vector<bool> lit(static_cast<std::size_t>(lines), false);
  for (int y = 2; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (qRed(img.pixel(x, y)) > 128 && (y - 2) / pitch < lines) lit[static_cast<std::size_t>((y - 2) / pitch)] = true;
  return lit;
}

TEST_F(MainWindowLayout, ASlightlyTooLongLineIsNarrowedAndAMuchLongerOneWraps) {
  // Twenty full-width characters: a little wider than the panel at 27 pixels each.
  g().ui.lblMES.text = "一二三四五六七八九十一二三四五六七八九十";
  game.refresh();
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, false, false}));
  g().ui.lblMES.text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  game.refresh();
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, true, false}));
  g().ui.lblMES.text = "一\r\n二\r\n三";
  game.refresh();
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, true, true}));
}

TEST_F(MainWindowLayout, FourLinesOfTheMessageStayClearOfTheOkButton) {
  g().ui.lblMES.text = "一行目\r\n二行目\r\n三行目\r\n四行目";
  g().ui.okVisible = true;
  game.refresh();
  const QImage img = w.message().grab().toImage();
  int lowestText = 0;
  for (int y = 0; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (qRed(img.pixel(x, y)) > 128) lowestText = y;
  EXPECT_LT(w.message().y() + lowestText, w.ok().y());
}

TEST_F(MainWindowLayout, DisabledButtonsAndHiddenFramesFollowTheCore) {
  g().ui.frame(fraKUNI).visible = true;
  g().ui.frame(fraMODE).visible = false;
  g().ui.frame(fraKUNI).buttons[2].enabled = false;
  game.refresh();
  EXPECT_TRUE(FrameShown(fraKUNI));
  EXPECT_FALSE(FrameShown(fraMODE));
  EXPECT_FALSE(w.frame(fraKUNI).button(2).isEnabled());
  EXPECT_TRUE(w.frame(fraKUNI).button(1).isEnabled());
}

TEST_F(MainWindowLayout, NoButtonTakesTheKeyboardFocus) {
  for (QPushButton* b : w.findChildren<QPushButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->text().toStdString();
}

using Keys = WindowFixture;

TEST_F(Keys, AHeldKeyActsOnceForItsRealRelease) {
  // "1" held: the auto-repeat pairs arrive between the press and the release.
  SendKey(QEvent::KeyPress, Qt::Key_1, false);
  for (int i = 0; i < 5; ++i) {
    SendKey(QEvent::KeyRelease, Qt::Key_1, true);
    SendKey(QEvent::KeyPress, Qt::Key_1, true);
  }
  EXPECT_TRUE(FrameShown(fraMODE)) << "nothing acts before the release";
  SendKey(QEvent::KeyRelease, Qt::Key_1, false);
  // One action: the scenario menu, not a scenario chosen from it.
  EXPECT_TRUE(FrameShown(fraSENA));
  EXPECT_EQ(g().s.phase, phase::Title);
}

TEST_F(Keys, SpaceAndEnterPressNoButton) {
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_0}) Key(k);
  EXPECT_TRUE(FrameShown(fraMODE));
  EXPECT_FALSE(FrameShown(fraSENA));
  EXPECT_EQ(g().s.phase, phase::Title);
}

TEST_F(Keys, KeypadDigitsActLikeTheMainKeyboard) {
  Key(Qt::Key_1, Qt::KeypadModifier);
  EXPECT_TRUE(FrameShown(fraSENA));
  Key(Qt::Key_3, Qt::KeypadModifier);  // フェブロの灯火
  EXPECT_EQ(g().s.phase, phase::PickForce);
  EXPECT_FALSE(FrameShown(fraSENA));
}

TEST_F(Keys, AReleaseWithoutItsPressInThisWindowDoesNothing) {
  // As when Enter is pressed in a dialog and let go after the dialog has closed.
  SendKey(QEvent::KeyRelease, Qt::Key_1, false);
  EXPECT_TRUE(FrameShown(fraMODE));
  EXPECT_FALSE(FrameShown(fraSENA));
}

TEST(KeyCodes, QtKeysMapToTheGameCodes) {
  struct Case {
    int key;
    bool keypad;
    int code;
  };
  const Case cases[] = {{Qt::Key_1, false, 49}, {Qt::Key_9, false, 57}, {Qt::Key_1, true, 97},
                        {Qt::Key_9, true, 105}, {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13},
                        {Qt::Key_0, false, 48}, {Qt::Key_0, true, 96}, {Qt::Key_A, false, -1}};
  for (const Case& c : cases) EXPECT_EQ(desktop::GameKeyCode(c.key, c.keypad), c.code) << c.key << " " << c.keypad;
}

}  // namespace
}  // namespace zolga
