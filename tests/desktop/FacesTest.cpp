// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's faces are on the machine under the names the game gives, and the
// Chinese and Korean ones draw the forms of their region.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "text/Language.h"

namespace zolga {
namespace {

QImage Drawn(const QString& family, const QString& text) {
  QFont font(family);
  font.setFamilies({family});
  font.setPixelSize(48);
  QImage img(64 * static_cast<int>(text.size()), 64, QImage::Format_Grayscale8);
  img.fill(0);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QPointF(4, 52), text);
  return img;
}

TEST(Faces, EveryLanguagesFacesAreInstalledUnderTheirNames) {
  const QStringList installed = QFontDatabase::families();
  for (const text::KnownLanguage& l : text::kKnownLanguages) {
    SCOPED_TRACE(l.code);
    for (const char* family : {desktop::GothicFamily(l.code), desktop::MinchoFamily(l.code)}) {
      EXPECT_TRUE(installed.contains(QString::fromUtf8(family))) << family << " is not installed";
      QFont font(QString::fromUtf8(family));
      font.setFamilies({QString::fromUtf8(family)});
      EXPECT_EQ(QFontInfo(font).family().toStdString(), family) << "another face stood in";
    }
  }
}

// Characters whose strokes differ between the regions' standards: 直 and 骨 between the
// Simplified and the Traditional forms, 說 (its top) between Taiwan's and Korea's.
struct RegionalForm {
  const char* a;
  const char* b;
  const char* characters;
};

TEST(Faces, ChineseAndKoreanDrawTheirRegionsForms) {
  const RegionalForm pairs[] = {{"zh_CN", "zh_TW", "直骨"}, {"zh_TW", "ko", "說"}, {"zh_CN", "ko", "直骨"}};
  for (const RegionalForm& r : pairs) {
    for (bool mincho : {false, true}) {
      const char* fa = mincho ? desktop::MinchoFamily(r.a) : desktop::GothicFamily(r.a);
      const char* fb = mincho ? desktop::MinchoFamily(r.b) : desktop::GothicFamily(r.b);
      SCOPED_TRACE(std::string(fa) + " against " + fb);
      EXPECT_NE(Drawn(QString::fromUtf8(fa), QString::fromUtf8(r.characters)),
                Drawn(QString::fromUtf8(fb), QString::fromUtf8(r.characters)));
    }
  }
}

}  // namespace
}  // namespace zolga

namespace zolga {
namespace {

// The date's label is as tall as the window's type: in a face whose line is taller than
// that (Noto CJK's), the characters still show whole, neither end cut.
TEST(Faces, ALabelAsTallAsItsTypeShowsItsCharactersWhole) {
  for (const char* code : {"ja", "zh_CN", "zh_TW", "ko"}) {
    SCOPED_TRACE(code);
    QFont font(QString::fromUtf8(desktop::GothicFamily(code)));
    font.setFamilies({QString::fromUtf8(desktop::GothicFamily(code))});
    font.setPixelSize(desktop::kWindowFontPx);
    desktop::FittedLabel label(nullptr);
    label.setFont(font);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setText(QStringLiteral("年國월"));
    label.setGeometry(0, 0, 120, desktop::kWindowFontPx);
    const QImage img = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    ASSERT_GE(bottom, 0) << "nothing drawn";
    // The ink of the three characters, as the face gives it, all inside the label.
    const int inkHeight = static_cast<int>(QFontMetricsF(font).tightBoundingRect(label.text()).height());
    // (Within 2 pixels: the faint rows at the ink's edges are not counted dark.)
    EXPECT_GE(bottom - top + 1, inkHeight - 2) << "cut at an end";
  }
}

}  // namespace
}  // namespace zolga
