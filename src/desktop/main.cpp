// zolga: the game's window.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopPorts.h"
#include "desktop/LanguageChoice.h"
#include "desktop/Fonts.h"
#include "desktop/Options.h"
#include "desktop/PictureFiles.h"
#include "desktop/SdlAudio.h"
#include "desktop/SingleInstance.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

using namespace zolga;
using namespace zolga::desktop;

int main(int argc, char** argv) {
  // A default QSettings lives in $XDG_CONFIG_HOME/zolga/zolga.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("zolga"));
  QCoreApplication::setApplicationName(QStringLiteral("zolga"));
  // The language comes first, so that --help and the complaint about a bad option speak
  // it; a --lang anywhere on the line counts even if another option is refused.
  const std::optional<std::string> lang = ParseCommandLine(argc, argv).options.lang;
  const std::string executableFolder = RunningExecutableFolder();
  SetUpLanguage(lang, executableFolder);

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
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLGA_APP_ID));
  QApplication app(argc, argv);
  // Qt has set the locale from the environment, perhaps to C, under which gettext would
  // ignore the language chosen.
  const std::string language = SetUpLanguage(lang, executableFolder);
  QApplication::setFont(GothicFont(kWindowFontPx));

  const std::string folder = ExecutableFolder();
  Pictures pictures;
  if (const auto problem = LoadPictures(folder, pictures, language)) {
    QMessageBox::critical(nullptr, QString::fromUtf8(Tr(kDialogTitle)), QString::fromStdString(*problem));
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
