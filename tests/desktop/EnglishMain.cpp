// SPDX-License-Identifier: GPL-3.0-or-later
// The translated game's tests: one QApplication, and the game's texts in the language
// ZOLGA_TEST_LANGUAGE (English unless the build names another) from the catalog compiled
// into the build tree, before any game or window exists. A language whose catalog is not
// written yet has its tests skipped, saying so; English must always be there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/Fonts.h"
#include "text/Translate.h"

#ifndef ZOLGA_TEST_LANGUAGE
#define ZOLGA_TEST_LANGUAGE "en"
#endif

namespace {
class CatalogMissing : public testing::Environment {
 public:
  // Said in the form ctest counts as a skip: this gtest reports a test skipped in the
  // global set-up as passed.
  void SetUp() override {
    std::printf("[  SKIPPED ] no catalog for " ZOLGA_TEST_LANGUAGE ": po/" ZOLGA_TEST_LANGUAGE ".po is not written yet\n");
    GTEST_SKIP() << "no catalog for " ZOLGA_TEST_LANGUAGE " in " ZOLGA_LOCALE_DIR
                    ": po/" ZOLGA_TEST_LANGUAGE ".po is not written yet";
  }
};
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Settings of this run's own: the other test programs save theirs at the same time.
  QTemporaryDir config;
  if (config.isValid()) setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  const bool read = zolga::text::UseLanguage(ZOLGA_TEST_LANGUAGE, ZOLGA_LOCALE_DIR);
  // The faces follow the language, so the window's is set once it is chosen.
  QApplication::setFont(zolga::desktop::GothicFont(zolga::desktop::kWindowFontPx));
  if (!read && std::string(ZOLGA_TEST_LANGUAGE) == zolga::text::kEnglish) {
    std::fprintf(stderr, "the English catalog in %s cannot be read\n", ZOLGA_LOCALE_DIR);
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  if (!read) testing::AddGlobalTestEnvironment(new CatalogMissing);
  return RUN_ALL_TESTS();
}
