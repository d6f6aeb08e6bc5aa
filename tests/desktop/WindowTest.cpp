// SPDX-License-Identifier: GPL-3.0-or-later
// frmMAIN offscreen: its size, the places and faces of its controls at each zoom.
#include <QLabel>

#include "WindowFixture.h"
#include "drawing/Fonts.h"

namespace zolga {
namespace {

using desktop::PixelRect;
using test::WindowFixture;

// Compares the live window's widgets with tables written in 1x pixels. Parameterised tests zoom
// the window during set-up and multiply each expected figure by the same factor, while the plain
// tests use the fixture as it comes. Tests of behaviour write into the core's ui state, call
// game.refresh() to carry it to the widgets, and then read the widgets or a grabbed picture of
// them. That order matters, because the checks look at the widgets and not at the state.
QRect R(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

using MainWindowLayout = WindowFixture;

// The window at each whole zoom: every place, size and type the layout gives, N times.
class ZoomedLayout : public WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The fixture's own set-up comes first, so the zoom is applied before a test body reads any
  // geometry.
  void SetUp() override {
    WindowFixture::SetUp();
    w.setZoom(GetParam());
  }
  int z() const { return GetParam(); }
  // Scales position and size alike: at 2x, (328, 24, 153, 217) becomes (656, 48, 306, 434).
  QRect Z(const QRect& r) const { return {r.x() * z(), r.y() * z(), r.width() * z(), r.height() * z()}; }
};

TEST_P(ZoomedLayout, ClientAreaIsFixedAt483By386TimesTheZoomWithTheStripUnderItWithoutMaximize) {
  EXPECT_EQ(w.zoom(), z());
  ASSERT_TRUE(w.adviserStripShown());
  // At 3x this is 1449 x 1278. Minimum and maximum must both equal it, which is what stops the
  // user resizing the window.
  const QSize size(483 * z(), (386 + 40) * z());
  EXPECT_EQ(w.size(), size);
  EXPECT_EQ(w.minimumSize(), size);
  EXPECT_EQ(w.maximumSize(), size);
  EXPECT_EQ(w.stage().geometry(), QRect(0, 0, 483 * z(), 386 * z())) << "the game where it always was";
  EXPECT_EQ(w.strip().geometry(), QRect(0, 386 * z(), 483 * z(), 40 * z())) << "directly under it";
  EXPECT_TRUE(w.strip().isVisible());
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ゾルガ"));
}

TEST_P(ZoomedLayout, EveryControlLiesAtItsPlace) {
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
  for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), Z(c.expected)) << c.name;
  // A border of 2 on each side leaves 481 - 4 = 477 by 137 - 4 = 133, all multiplied by the zoom.
  EXPECT_EQ(w.message().contentsRect(), Z(QRect(2, 2, 477, 133))) << "inside the border";
  for (int f = 0; f < kFrameCount; ++f) {
    desktop::MenuFrame& frame = w.frame(static_cast<FrameId>(f));
    EXPECT_EQ(frame.geometry(), Z(QRect(328, 24, 153, 217))) << f;
    for (int i = 0; i < frame.buttonCount(); ++i)
      EXPECT_EQ(frame.button(i).geometry(), Z(QRect(32, 16 + 40 * i, 113, 33))) << f << " button " << i;
    const auto numbers = frame.findChildren<QLabel*>();
    // Must stop the test on a mismatch, since the loop below indexes numbers by button.
    // findChildren also searches nested widgets, so any further QLabel inside a frame would upset
    // this count.
    ASSERT_EQ(numbers.size(), frame.buttonCount());
    for (int i = 0; i < frame.buttonCount(); ++i) {
      EXPECT_EQ(numbers[i]->text(), QString::number(i + 1) + ">");
      // Only the corner is compared; the empty size merely lets Z() scale a point. Each number
      // starts 8 pixels below its button's top, 24 against 16 for the first.
      EXPECT_EQ(numbers[i]->pos(), Z(QRect(8, 24 + 40 * i, 0, 0)).topLeft());
      EXPECT_LE(numbers[i]->geometry().right(), frame.button(i).x()) << "the number lies left of its button";
    }
  }
  // The layout constant stays in 1x pixels whatever the zoom, so it is compared without Z().
  EXPECT_EQ(R(desktop::kMenuFrame), QRect(328, 24, 153, 217));
}

TEST_P(ZoomedLayout, FacesAndSizesOfTheText) {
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
      {"year", w.year().font(), "IPAPGothic", 16, false, false},
      {"frame caption", w.frame(fraMODE).font(), "IPAPGothic", 16, true, true},
      {"menu button", w.frame(fraKUNI).button(0).font(), "IPAPGothic", 16, false, false},
      {"scenario button", w.frame(fraSENA).button(3).font(), "IPAPGothic", 13, false, false},
      {"number label", w.frame(fraKUNI).findChildren<QLabel*>().front()->font(), "IPAPGothic", 19, true, false},
      {"lblMES", w.message().font(), "IPAPMincho", 27, true, false},
      {"lblMAPNO", w.map().countryLabel().font(), "IPAPGothic", 16, true, false},
      {"comOK", w.ok().font(), "IPAPGothic", 16, false, false},
      {"adviser strip", w.strip().font(), "IPAPGothic", 16, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // QFontInfo reports the face really matched, whereas QFont would just repeat the requested
    // name and hide a substitute.
    EXPECT_EQ(QFontInfo(c.font).family(), QString::fromLatin1(c.family)) << "the face is installed and used";
    EXPECT_EQ(c.font.pixelSize(), c.pixels * z());
    EXPECT_EQ(c.font.bold(), c.bold);
    EXPECT_EQ(c.font.italic(), c.italic);
  }
  EXPECT_EQ(w.message().palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(w.map().countryLabel().palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(w.map().countryLabel().autoFillBackground()) << "transparent over the map";
}

// Registration is resolved when the tests start, so the ZoomedLayout test defined further down
// also runs at all three zooms.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedLayout, ::testing::Values(1, 2, 3));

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
  // The fixed margin of 2 skips the border at 1x only. With 27-pixel type, rows 2 to 28 are band 0
  // and row 29 opens band 1. The panel is taller than three bands, so row 83 gives band 3, and the
  // check against lines keeps it out of the vector.
  for (int y = 2; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (qRed(img.pixel(x, y)) > 128 && (y - 2) / pitch < lines) lit[static_cast<std::size_t>((y - 2) / pitch)] = true;
  return lit;
}

TEST_F(MainWindowLayout, ASlightlyTooLongLineIsNarrowedAndAMuchLongerOneWraps) {
  // Twenty full-width characters: a little wider than the panel at 27 pixels each.
  g().ui.lblMES.text = "一二三四五六七八九十一二三四五六七八九十";
  game.refresh();
  // Twenty characters need 540 pixels and the panel offers 477, yet everything must stay in the
  // first band.
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, false, false}));
  g().ui.lblMES.text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  game.refresh();
  // Thirty characters need 810 pixels, and here a second line is expected instead of narrower
  // type.
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, true, false}));
  g().ui.lblMES.text = "一\r\n二\r\n三";
  game.refresh();
  EXPECT_EQ(LinesWithText(w.message(), 3), (std::vector<bool>{true, true, true}));
}

// The panel runs on beneath the button: it spans 248 to 385 and the button starts at 360. Four
// 27-pixel lines inside the border end at 248 + 2 + 108 = 358, so slightly taller lines would
// already collide.
TEST_P(ZoomedLayout, FourLinesOfTheMessageStayClearOfTheOkButton) {
  g().ui.lblMES.text = "一行目\r\n二行目\r\n三行目\r\n四行目";
  g().ui.okVisible = true;
  game.refresh();
  const QImage img = w.message().grab().toImage();
  const int border = 2 * z();
  int lowestText = 0;
  // Rows are visited downwards, so the last assignment leaves the lowest lit row, counted from the
  // panel's top.
  for (int y = border; y < img.height() - border; ++y)
    for (int x = border; x < img.width() - border; ++x)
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
  // A neighbouring button shows that disabling one entry leaves the rest of its frame usable.
  EXPECT_TRUE(w.frame(fraKUNI).button(1).isEnabled());
}

// Under Qt::TabFocus a mouse click does not move the focus to the button; Qt::NoFocus refuses Tab
// as well.
TEST_F(MainWindowLayout, OnlyTabBringsTheFocusToAMenuButtonAndNeverToOk) {
  for (int f = 0; f < kFrameCount; ++f)
    for (int i = 0; i < w.frame(static_cast<FrameId>(f)).buttonCount(); ++i)
      EXPECT_EQ(w.frame(static_cast<FrameId>(f)).button(i).focusPolicy(), Qt::TabFocus) << f << " button " << i;
  EXPECT_EQ(w.ok().focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace zolga
