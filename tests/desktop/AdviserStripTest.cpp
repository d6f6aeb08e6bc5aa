// SPDX-License-Identifier: GPL-3.0-or-later
// The adviser's strip under the game: where it lies at each zoom, what it shows, F4 and
// its setting, the mute sign, and the menu buttons the mouse and the keyboard point at.
#include <QSettings>
#include <QTemporaryDir>

#include "StripColumn.h"
#include "WindowFixture.h"

namespace zolga {
namespace {

// The settings in a folder of the test's own, in place before the game reads them.
struct OwnSettings {
  QTemporaryDir dir;
  OwnSettings() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
  QString path() const { return dir.path() + QStringLiteral("/zolga/zolga.conf"); }
};

class Strip : public OwnSettings, public test::WindowFixture {
 protected:
  QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Rows of the strip's text area holding dark ink.
  std::vector<int> InkedRows() {
    const QImage img = Grab(w.strip());
    const QRect area = w.strip().textArea();
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(img.pixel(x, y)) < 96) {
          rows.push_back(y);
          break;
        }
    return rows;
  }
  void Advise(const std::string& text) {
    g().ui.aids.advice = text;
    game.refresh();
  }
  // A state of the core pointing at a button: frame and index.
  std::pair<int, int> PointedInCore() { return {g().ui.aids.pointedFrame, g().ui.aids.pointedButton}; }
};

class StripAtZoom : public Strip, public ::testing::WithParamInterface<int> {
 protected:
  int z() const { return GetParam(); }
};

TEST_P(StripAtZoom, ShowsTheAdvicesTwoLinesInTheWindowsTypeAndTouchesItOnlyWhenItChanges) {
  w.setZoom(z());
  Advise("モードを選んでください\n新しく始めるか、記録から続けます");
  EXPECT_EQ(w.strip().lines(), (QStringList{QStringLiteral("モードを選んでください"),
                                            QStringLiteral("新しく始めるか、記録から続けます")}));
  EXPECT_EQ(w.strip().font().pixelSize(), 16 * z());
  const std::vector<int> rows = InkedRows();
  ASSERT_FALSE(rows.empty());
  // Two bands of ink, one a line, a line's pitch apart.
  const int top = w.strip().textArea().top();
  const auto band = [&](int y) { return (y - top) / (18 * z()); };
  EXPECT_EQ(band(rows.front()), 0);
  EXPECT_EQ(band(rows.back()), 1);
  const unsigned changes = w.strip().adviceChanges();
  game.refresh();
  Advise(g().ui.aids.advice);
  EXPECT_EQ(w.strip().adviceChanges(), changes) << "the same words leave the strip alone";
  Advise("一行だけ");
  EXPECT_EQ(w.strip().adviceChanges(), changes + 1);
  EXPECT_EQ(band(InkedRows().back()), 0);
  Advise("");
  EXPECT_TRUE(InkedRows().empty());
}

// One line alone, too wide for the strip: both lines are used, in the window's type and
// unnarrowed, before any narrowing. 36 characters of 16 pixels: 29 fit the 469 pixels.
TEST_P(StripAtZoom, AWideLineAloneGoesOnToTheSecondLineInTheWindowsType) {
  w.setZoom(z());
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六",
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九", "十一二三四五六"},
      // No line begins with a closing mark: the break comes a character earlier.
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九。十一二三四五六",
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八", "九。十一二三四五六"},
      // A country's state, a figure wider than usual: the break comes between its items,
      // never between a name and its figure.
      {"1番国　金5001　食糧29990　兵士2000人　開発50％　治安50％　訓練60％",
       "1番国　金5001　食糧29990　兵士2000人　開発50％", "治安50％　訓練60％"},
      // Korean breaks at its blanks only, never between two syllables of a word.
      {"가나다라마바사아자차카 가나다라마바사아자차카 가나다라마바사아자차카", "가나다라마바사아자차카 가나다라마바사아자차카",
       "가나다라마바사아자차카"},
      // English breaks between words, where the face's widths put the break.
      {"Hard: the computers plan with care, and their kings are the strongest of all", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Advise(c.text);
    ASSERT_EQ(w.strip().textArea().width(), 469 * z());
    const QStringList shown = w.strip().lines();
    if (c.first == nullptr) {
      // The first line as full as the room allows: its next word would not fit.
      ASSERT_EQ(shown.size(), 2);
      EXPECT_EQ(shown.join(QLatin1Char(' ')), QString::fromUtf8(c.text));
      QFont atOne = w.strip().font();
      atOne.setPixelSize(16);
      const QString more = shown[0] + QLatin1Char(' ') + shown[1].section(QLatin1Char(' '), 0, 0);
      EXPECT_GT(QFontMetricsF(atOne).horizontalAdvance(more), 469);
      EXPECT_LE(QFontMetricsF(atOne).horizontalAdvance(shown[0]), 469);
    } else {
      EXPECT_EQ(shown, (QStringList{QString::fromUtf8(c.first), QString::fromUtf8(c.second)}));
    }
    EXPECT_EQ(w.strip().lineFont().pixelSize(), 16 * z());
    EXPECT_EQ(w.strip().squeeze(0), 1.0);
    EXPECT_EQ(w.strip().squeeze(1), 1.0);
    const int top = w.strip().textArea().top();
    EXPECT_EQ((InkedRows().back() - top) / (18 * z()), 1) << "ink on the second line";
  }
}

TEST_P(StripAtZoom, ALineTooWideIsNarrowedAndAMuchWiderOneSetInTheSmallerType) {
  w.setZoom(z());
  struct Case {
    const char* text;
    int pixels;  // of the type at 1x
  };
  // 29 characters of 16 pixels fit the strip's 469; 31 are narrowed a little; 36 would be
  // narrowed too far, and fit in 13 pixels.
  const Case cases[] = {
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九\n短い行", 16},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一\n短い行", 16},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六\n短い行", 13},
      // 70 alone: too many for two rows of 16, so both rows are broken in 13, 36 and 34.
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Advise(c.text);
    EXPECT_EQ(w.strip().lineFont().pixelSize(), c.pixels * z());
    EXPECT_GE(w.strip().squeeze(0), desktop::AdviserStrip::kMinSqueeze);
    EXPECT_EQ(w.strip().squeeze(1), 1.0);
    const QImage img = Grab(w.strip());
    const QRect area = w.strip().textArea();
    ASSERT_EQ(area.width(), 469 * z());
    int rightmost = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 96) rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, area.right() - 20 * z()) << "to the end of the room";
    EXPECT_LE(rightmost, area.right()) << "and no further";
  }
}

TEST_P(StripAtZoom, TheMuteSignShowsAtTheStripsEndWhileTheSoundIsOff) {
  w.setZoom(z());
  Advise("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二");
  const QRect wide = w.strip().textArea();
  EXPECT_TRUE(w.strip().muteSignRect().isEmpty());
  w.showMuted(true);
  const QRect sign = w.strip().muteSignRect();
  EXPECT_EQ(sign.size(), QSize(16, 16) * z());
  EXPECT_TRUE(w.strip().rect().contains(sign));
  EXPECT_LT(w.strip().textArea().right(), sign.left()) << "the lines keep clear of it";
  EXPECT_LT(w.strip().textArea().width(), wide.width());
  const QImage img = Grab(w.strip());
  int red = 0, dark = 0;
  for (int y = sign.top(); y <= sign.bottom(); ++y)
    for (int x = sign.left(); x <= sign.right(); ++x) {
      const QColor c(img.pixel(x, y));
      if (c.red() > 150 && c.green() < 80) ++red;
      if (c.value() < 80) ++dark;
    }
  EXPECT_GT(red, 10 * z() * z()) << "the cross";
  EXPECT_GT(dark, 30 * z() * z()) << "the speaker";
  w.showMuted(false);
  EXPECT_TRUE(w.strip().muteSignRect().isEmpty());
  EXPECT_EQ(w.strip().textArea(), wide);
}

INSTANTIATE_TEST_SUITE_P(Zooms, StripAtZoom, ::testing::Values(1, 2, 3));

// Beside the game at 2x on a 1280 x 800 screen: a column whose lines have 143 pixels at
// 1x, eight characters of 16. Each line goes on to as many as it needs, at the same
// breaks as under the game, but never just after an arrow nor beside a range's dash.
TEST(StripColumn, EachLineIsBrokenToTheColumnsWidthAndTheMarksKeepTheirFigures) {
  struct Case {
    const char* text;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"一二三四五六七八九十一二三四五六七八九十", {"一二三四五六七八", "九十一二三四五六", "七八九十"}},
      // The full stop is narrower than a character: it still fits the first line.
      {"一二三四五六七八。九十", {"一二三四五六七八。", "九十"}},
      {"一二三四五132～151", {"一二三四五", "132～151"}},
      // A figure keeps its label, and a line breaks at a blank rather than inside a word.
      {"the defender 132–151", {"the", "defender 132–151"}},
      {"治安45％　训练30％", {"治安45％", "训练30％"}},
      {"training 30% → 30%", {"training 30%", "→ 30%"}},
      // The two lines of the advice, an empty one between them.
      {"一行目\n二行目", {"一行目", "", "二行目"}},
  };
  test::ColumnStrip c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    c.strip->showAdvice(k.text);
    QStringList expected;
    for (const char* l : k.lines) expected << QString::fromUtf8(l);
    EXPECT_EQ(c.strip->lines(), expected);
    EXPECT_EQ(c.strip->lineFont().pixelSize(), 32);
  }
  // 772 high less the border and margins, 14 at each end: 20 lines of 36; the mute sign
  // takes the last.
  EXPECT_EQ(c.strip->rows(), 20);
  c.strip->showMuted(true);
  EXPECT_EQ(c.strip->rows(), 19);
  const QRect sign = c.strip->muteSignRect();
  EXPECT_EQ(sign, QRect(314 - 14 - 32, 772 - 14 - 32, 32, 32)) << "in the column's bottom corner";
  EXPECT_LT(c.strip->textArea().bottom(), sign.top());
}

TEST_F(Strip, F4HidesTheStripLeavesTheGameWhereItIsAndTheChoiceOutlivesTheGame) {
  PickFirstScenario();
  const QImage game1 = Grab(w.stage());
  const QPoint placed = w.pos();
  Key(Qt::Key_F4);
  EXPECT_FALSE(w.adviserStripShown());
  EXPECT_FALSE(w.strip().isVisible());
  EXPECT_EQ(w.size(), QSize(483, 386));
  EXPECT_EQ(w.pos(), placed) << "the window shrinks under the game";
  EXPECT_EQ(w.stage().geometry(), QRect(0, 0, 483, 386));
  EXPECT_TRUE(Grab(w.stage()) == game1) << "the game as it was";
  EXPECT_EQ(g().s.phase, phase::PickForce) << "F4 is no game key";
  EXPECT_FALSE(desktop::AdviserStripShown());
  {
    // The next run opens without it.
    test::FakeMusic music2;
    test::FakeEffect effect2;
    test::FakePlatform platform2;
    desktop::DesktopGame next(test::MakeTestPictures(), music2, effect2, platform2);
    EXPECT_FALSE(next.window().adviserStripShown());
    EXPECT_EQ(next.window().size(), QSize(483, 386));
  }
  Key(Qt::Key_F4);
  EXPECT_TRUE(w.adviserStripShown());
  EXPECT_TRUE(w.strip().isVisible());
  EXPECT_EQ(w.size(), QSize(483, 426));
  EXPECT_TRUE(desktop::AdviserStripShown());
  EXPECT_TRUE(Grab(w.stage()) == game1);
  // Only F4 itself: with a modifier it is another key.
  Key(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_TRUE(w.adviserStripShown());
}

TEST_F(Strip, ShownAtAFirstStart) {
  EXPECT_TRUE(desktop::AdviserStripShown());
  EXPECT_TRUE(w.adviserStripShown());
  EXPECT_FALSE(QSettings(path(), QSettings::IniFormat).contains(QStringLiteral("window/adviser")))
      << "nothing written until chosen";
}

TEST_F(Strip, TheMouseOnAMenuButtonPointsTheCoreAtIt) {
  using P = std::pair<int, int>;
  EXPECT_EQ(PointedInCore(), P(-1, -1));
  QTest::mouseMove(&w.frame(fraMODE).button(1));
  EXPECT_EQ(PointedInCore(), P(fraMODE, 1));
  QTest::mouseMove(&w.frame(fraMODE).button(0));
  EXPECT_EQ(PointedInCore(), P(fraMODE, 0));
  HoverMap(MapPoint(5, 5));
  EXPECT_EQ(PointedInCore(), P(-1, -1));
  // A click that changes the menu: the new menu's button under the mouse is pointed at.
  QTest::mouseMove(&w.frame(fraMODE).button(0));
  Click(w.frame(fraMODE).button(0));
  ASSERT_TRUE(FrameShown(fraSENA));
  QTest::mouseMove(&w.frame(fraSENA).button(2));
  EXPECT_EQ(PointedInCore(), P(fraSENA, 2));
}

TEST_F(Strip, TabBringsTheFocusToTheMenuButtonsAndPointsTheCoreAtThem) {
  using P = std::pair<int, int>;
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(QApplication::focusWidget(), &w) << "no button has the focus at the start";
  EXPECT_EQ(PointedInCore(), P(-1, -1));
  QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &w.frame(fraMODE).button(0));
  EXPECT_EQ(PointedInCore(), P(fraMODE, 0));
  QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(PointedInCore(), P(fraMODE, 1));
  // The mouse comes first while it rests on a button; the focus tells again once it leaves.
  QTest::mouseMove(&w.frame(fraMODE).button(0));
  EXPECT_EQ(PointedInCore(), P(fraMODE, 0));
  HoverMap(MapPoint(5, 5));
  EXPECT_EQ(PointedInCore(), P(fraMODE, 1));
  // Digits still reach the game's key handler past the focused button.
  QTest::keyClick(w.windowHandle(), Qt::Key_1);
  EXPECT_TRUE(FrameShown(fraSENA)) << "1 pressed ニューゲーム";
  EXPECT_EQ(QApplication::focusWidget(), &w) << "the focus went back to the window with its menu";
  EXPECT_EQ(PointedInCore(), P(-1, -1));
  // Space presses the focused button.
  QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &w.frame(fraSENA).button(0));
  QTest::keyClick(w.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(g().s.phase, phase::PickForce);
}

}  // namespace
}  // namespace zolga
