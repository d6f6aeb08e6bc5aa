// SPDX-License-Identifier: GPL-3.0-or-later
// Each language's faces are on the machine under the names the game gives, and the
// Chinese and Korean ones draw the forms of their region.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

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
