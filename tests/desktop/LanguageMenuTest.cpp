// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu: F6 opens it over the title, a language with a catalog is chosen for
// the next start and kept in the settings, one without cannot be chosen, and each name
// is drawn in its own script's face.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "WaitFor.h"
#include "WindowFixture.h"
#include "app/Settings.h"
#include "drawing/Fonts.h"
#include "window/LanguageMenu.h"

namespace zolga {
namespace {

// The settings written go to a folder of the test's own.
class OwnSettings {
 public:
  OwnSettings() : saved_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
  ~OwnSettings() { qputenv("XDG_CONFIG_HOME", saved_); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
};

struct Offer {
  const char* code;
  bool offered;  // with the catalogs of ja, en and de only
};

TEST(LanguageMenu, ChoosesOnlyALanguageWithACatalogAndKeepsIt) {
  OwnSettings settings;
  desktop::LanguageMenu menu({"ja", "en", "de"}, "ja", 1, nullptr);
  const Offer offers[] = {{"ja", true},  {"en", true}, {"zh_CN", false}, {"zh_TW", false},
                          {"ko", false}, {"de", true}, {"fr", false}};
  for (const Offer& o : offers) {
    SCOPED_TRACE(o.code);
    QPushButton* b = menu.button(o.code);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isEnabled(), o.offered);
    EXPECT_EQ(b->isChecked(), std::string(o.code) == "ja") << "the language in use is the one checked";
  }
  menu.show();
  QTest::mouseClick(menu.button("de"), Qt::LeftButton);
  EXPECT_EQ(desktop::SavedLanguage(), "de");
  EXPECT_TRUE(menu.button("de")->isChecked());
  EXPECT_FALSE(menu.button("ja")->isChecked());
  EXPECT_TRUE(menu.note().contains(QStringLiteral("Deutsch"))) << menu.note().toStdString();
  // A language that is not there stays unchosen, whatever is clicked.
  QTest::mouseClick(menu.button("ko"), Qt::LeftButton);
  EXPECT_EQ(desktop::SavedLanguage(), "de");
}

TEST(LanguageMenu, EachNameIsDrawnInItsScriptsFace) {
  const desktop::LanguageMenu menu({"ja"}, "ja", 1, nullptr);
  for (const char* code : {"ja", "zh_CN", "zh_TW", "ko", "de"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(QFontInfo(menu.button(code)->font()).family().toStdString(), desktop::GothicFamily(code));
  }
}

class LanguageKey : public test::WindowFixture {};

TEST_F(LanguageKey, F6OpensTheMenuOverTheTitle) {
  OwnSettings settings;
  ASSERT_EQ(w.languageMenu(), nullptr);
  Key(Qt::Key_F6);
  ASSERT_TRUE(test::WaitFor([&] { return w.languageMenu() != nullptr && w.languageMenu()->isVisible(); }));
  EXPECT_TRUE(w.languageMenu()->isModal()) << "the game waits while the menu is open";
  // F6 again gives one menu, not a second over the first.
  const QPointer<QDialog> first = w.languageMenu();
  Key(Qt::Key_F6);
  ASSERT_TRUE(test::WaitFor([&] { return w.languageMenu() != first && w.languageMenu() != nullptr; }));
  EXPECT_TRUE(first.isNull() || !first->isVisible());
  w.languageMenu()->close();
}

}  // namespace
}  // namespace zolga
