// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu's note, said once a language is chosen, shows whole in every
// language at every zoom: the menu grows to hold its lines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "WindowFixture.h"
#include "window/LanguageMenu.h"

namespace zolga {
namespace {

class LanguageNote : public ::testing::TestWithParam<int> {};

TEST_P(LanguageNote, ShowsWholeOnceALanguageIsChosen) {
  QTemporaryDir settings;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  {
    desktop::LanguageMenu menu({"ja", "en", "zh_CN", "zh_TW", "ko", "de", "fr"}, "en", GetParam(), nullptr);
    menu.show();
    const QLabel* note = menu.findChild<QLabel*>(QStringLiteral("note"));
    ASSERT_NE(note, nullptr);
    for (const char* code : {"de", "fr", "zh_TW", "ko"}) {
      SCOPED_TRACE(code);
      QTest::mouseClick(menu.button(code), Qt::LeftButton);
      EXPECT_TRUE(test::RunUntil([&] { return note->height() >= note->heightForWidth(note->width()); }))
          << note->height() << " px for " << note->heightForWidth(note->width()) << ": " << note->text().toStdString();
      EXPECT_LE(note->geometry().bottom(), menu.height()) << "inside the menu";
    }
  }
  qputenv("XDG_CONFIG_HOME", saved);
}

INSTANTIATE_TEST_SUITE_P(Zooms, LanguageNote, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace zolga
