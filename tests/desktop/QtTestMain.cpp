// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for all the window tests, offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "drawing/Fonts.h"
#include "app/UserFolders.h"

int main(int argc, char** argv) {
  // Test discovery runs this program too, outside ctest's environment.
#ifdef ZOLGA_TEST_SCREEN_CONFIG
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZOLGA_TEST_SCREEN_CONFIG, 1);
#endif
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef ZOLGA_TEST_SCALE_FACTOR
  setenv("QT_SCALE_FACTOR", "2", 1);
#endif
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  zolga::desktop::KeepLargeTypeBold();
  // As the game names itself, so the settings lie where the game keeps them.
  zolga::desktop::NameTheApplication();
  // Settings of this run's own: the other test programs save theirs at the same time.
  QTemporaryDir config;
  if (config.isValid()) setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  QApplication::setFont(zolga::desktop::GothicFont(zolga::desktop::kWindowFontPx));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
