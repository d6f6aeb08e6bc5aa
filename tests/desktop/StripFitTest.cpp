// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the adviser's strip can show, in the language of the test program, fits the
// strip at every zoom: shown alone, it takes at most the strip's two rows, loses no word,
// and is narrowed no further than the strip allows (in the window's type or the smaller
// one).
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <vector>

#include "EnglishTexts.h"
#include "WindowFixture.h"
#include "window/AdviserStrip.h"

namespace zolga {
namespace {

class StripLines : public test::WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() { lines_ = new std::vector<std::string>(test::GatherEnglishAdvice()); }
  static void TearDownTestSuite() {
    delete lines_;
    lines_ = nullptr;
  }
  static std::vector<std::string>* lines_;
};
std::vector<std::string>* StripLines::lines_ = nullptr;

// The words of a text with its blanks (the ideographic one too) taken out: a wrapped line
// drops the blank it broke at.
QString Unblanked(const QString& s) {
  QString out;
  for (const QChar c : s)
    if (!c.isSpace()) out += c;
  return out;
}

TEST_P(StripLines, EachFitsTheStripAtEveryZoom) {
  w.setZoom(GetParam());
  ASSERT_FALSE(lines_->empty());
  for (const std::string& line : *lines_) {
    SCOPED_TRACE(line);
    g().ui.aids.advice = line;
    game.refresh();
    const QStringList shown = w.strip().lines();
    ASSERT_LE(shown.size(), 2) << "more rows than the strip has";
    EXPECT_EQ(Unblanked(shown.join(QString())), Unblanked(QString::fromStdString(line))) << "a word lost";
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
      EXPECT_GE(w.strip().squeeze(row), desktop::AdviserStrip::kMinSqueeze)
          << "row " << row << " narrowed past legibility at " << GetParam() << "x";
  }
}

// The rows of `img` between `from` and `to` that have ink darker than mid-grey between
// `left` and `right`.
std::vector<int> InkedRows(const QImage& img, int from, int to, int left, int right) {
  std::vector<int> rows;
  for (int y = std::max(0, from); y <= std::min(img.height() - 1, to); ++y)
    for (int x = std::max(0, left); x <= std::min(img.width() - 1, right); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// The second row's descenders show whole: its ink is as tall as the same letters' drawn
// with no edge near them. The Latin faces' descenders reach lower than the Japanese
// layout's room under the second row.
TEST_P(StripLines, TheSecondRowsDescendersShowWhole) {
  w.setZoom(GetParam());
  const QString low = QStringLiteral("gjpqy");
  g().ui.aids.advice = "x\ngjpqy";
  game.refresh();
  const QFont type = w.strip().lineFont();
  QImage alone(400 * GetParam(), 100 * GetParam(), QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    QPainter p(&alone);
    p.setFont(type);
    p.setPen(Qt::black);
    p.drawText(QPointF(10, 50 * GetParam()), low);
  }
  const std::vector<int> whole = InkedRows(alone, 0, alone.height() - 1, 0, alone.width() - 1);
  const QImage img = w.strip().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect area = w.strip().textArea();
  // The second row's ink: below the middle of the text's room, where the first row's "x"
  // has none.
  const std::vector<int> second =
      InkedRows(img, area.top() + area.height() / 2, img.height() - 1, area.left(), area.right());
  ASSERT_FALSE(whole.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_GE(second.back() - second.front(), whole.back() - whole.front() - 1) << "rows of ink, cut at the strip's edge";
}

INSTANTIATE_TEST_SUITE_P(Zooms, StripLines, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace zolga
