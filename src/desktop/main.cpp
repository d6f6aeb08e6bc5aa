// zolga: the game's window.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopPorts.h"
#include "desktop/Fonts.h"
#include "desktop/Options.h"
#include "desktop/PictureFiles.h"
#include "desktop/SdlAudio.h"
#include "desktop/SingleInstance.h"

using namespace zolga;
using namespace zolga::desktop;

int main(int argc, char** argv) {
  // The options are read first: --help, --version and a bad option need no display.
  const CommandLine command = ParseCommandLine(argc, argv);
  if (command.exitCode) {
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    return *command.exitCode;
  }

  // A second copy ends at once, without a word, before it even opens the display.
  SingleInstance lock;
  if (lock.otherCopyRunning()) return 0;

  // Whole-number scale factors keep the map's pixels square and sharp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // A default QSettings then lives in $XDG_CONFIG_HOME/zolga/zolga.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("zolga"));
  QCoreApplication::setApplicationName(QStringLiteral("zolga"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLGA_APP_ID));
  QApplication app(argc, argv);
  QApplication::setFont(GothicFont(kWindowFontPx));

  const std::string folder = ExecutableFolder();
  Pictures pictures;
  if (const auto problem = LoadPictures(folder, pictures)) {
    QMessageBox::critical(nullptr, QStringLiteral("ゾルガ"), QString::fromStdString(*problem));
    return 1;
  }
  app.setWindowIcon(LoadIcon(folder));

  SdlAudio audio;
  DesktopPlatform platform(lock);
  DesktopGame game(std::move(pictures), audio.music(), audio.effect(), platform);
  game.load();
  if (platform.quitRequested()) return 0;
  game.window().show();
  return app.exec();
}
