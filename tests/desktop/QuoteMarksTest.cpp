// SPDX-License-Identifier: GPL-3.0-or-later
// A Latin language's quote marks stand close to their words, in the message panel's type
// as in the window's: the IPA faces set them wide, with a gap after ("d’ abord").
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {
namespace {

// The widest run of blank columns between the first ink and the last of `text`.
int WidestGap(const QFont& type, const QString& text) {
  QImage img(400, 100, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(type);
  p.setPen(Qt::black);
  DrawSqueezed(p, QPointF(20, 70), text, 1.0);
  p.end();
  std::vector<bool> inked(static_cast<std::size_t>(img.width()), false);
  for (int x = 0; x < img.width(); ++x)
    for (int y = 0; y < img.height(); ++y)
      if (qGray(img.pixel(x, y)) < 128) inked[static_cast<std::size_t>(x)] = true;
  const auto first = std::find(inked.begin(), inked.end(), true);
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  int widest = 0, run = 0;
  for (auto it = first; it < last; ++it) {
    run = *it ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

TEST(QuoteMarks, StandCloseToTheirWords) {
  if (text::ScriptOf(text::CurrentLanguage()) != text::Script::Latin) GTEST_SKIP() << "a language without Latin quotes";
  for (const QFont& type : {MessageFont(), GothicFont(kWindowFontPx)}) {
    SCOPED_TRACE(type.families().join(QLatin1Char(',')).toStdString());
    for (const char* text : {"’a", "a’", "“a", "a”"})
      EXPECT_LE(WidestGap(type, QString::fromUtf8(text)), type.pixelSize() / 10) << text;
  }
}

}  // namespace
}  // namespace zolga::desktop
