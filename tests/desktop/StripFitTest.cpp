// SPDX-License-Identifier: GPL-3.0-or-later
// Every line the adviser's strip can show, in the language of the test program, fits the
// strip at every zoom: shown alone, it takes at most the strip's two rows, loses no word,
// and is narrowed no further than the strip allows (in the window's type or the smaller
// one).
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Zooms, StripLines, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace zolga
