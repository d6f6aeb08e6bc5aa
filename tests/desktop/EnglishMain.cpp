// SPDX-License-Identifier: GPL-3.0-or-later
// The English game's tests: one QApplication, and the game's texts in English from the
// catalog compiled into the build tree, before any game or window exists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "drawing/Fonts.h"
#include "text/Translate.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Settings of this run's own: the other test programs save theirs at the same time.
  QTemporaryDir config;
  if (config.isValid()) setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  QApplication::setFont(zolga::desktop::GothicFont(zolga::desktop::kWindowFontPx));
  if (!zolga::text::UseLanguage(zolga::text::kEnglish, ZOLGA_LOCALE_DIR)) {
    std::fprintf(stderr, "the English catalog in %s cannot be read\n", ZOLGA_LOCALE_DIR);
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
