// SPDX-License-Identifier: GPL-3.0-or-later
// zolga: the game's window.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopPorts.h"
#include "drawing/Fonts.h"
#include "app/LanguageChoice.h"
#include "app/Options.h"
#include "app/PictureFiles.h"
#include "sound/SdlAudio.h"
#include "app/SingleInstance.h"
#include "desktop/SoundSwitch.h"
#include "app/UserFolders.h"
#include "drawing/ZoomLevels.h"
#include "save/SlotFiles.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

using namespace zolga;
using namespace zolga::desktop;

int main(int argc, char** argv) {
  // The language comes first, so that --help and the complaint about a bad option speak
  // it; a --lang anywhere on the line counts even if another option is refused. The
  // names let the setting be read before the application exists.
  NameTheApplication();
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
  KeepLargeTypeBold();
  QApplication app(argc, argv);
  // Qt has set the locale from the environment, perhaps to C, under which gettext would
  // ignore the language chosen.
  const std::string language = SetUpLanguage(lang, executableFolder);
  QApplication::setFont(GothicFont(kWindowFontPx));

  const QString title = QString::fromUtf8(Tr(kDialogTitle));
  const std::string programFolder = ExecutableFolder();
  const std::string folder = GameDataFolder(programFolder);
  Pictures pictures;
  if (const auto problem = LoadPictures(folder, pictures, language)) {
    QMessageBox::critical(nullptr, title, QString::fromStdString(*problem));
    return 1;
  }
  app.setWindowIcon(LoadIcon(folder));

  // Earlier builds kept the slots beside the program: bring over those the user's folder
  // lacks. The originals stay where they are, so a failed copy loses nothing.
  const std::string saves = SaveFolder();
  if (CopyMissingSlots(programFolder, saves) > 0) {
    // TRANSLATORS: %1$s is the user's save folder, %2$s the program's folder.
    QMessageBox::warning(nullptr, title,
                         QString::fromStdString(Format(Tr("以前のゲームデータを「%1$s」へ写せませんでした。\n"
                                                          "元のファイルは「%2$s」に残っています。"),
                                                       {saves, programFolder})));
  }

  SdlAudio audio(DefaultSoundFont(), MutedAtStart(command.options.mute));
  DesktopPlatform platform(lock);
  DesktopGame game(
      std::move(pictures), audio.music(), audio.effect(), platform,
      StartingZoom(command.options.zoom, QGuiApplication::primaryScreen(), WindowAtOne(AdviserStripShown())));
  SoundSwitch sound(audio, game.window());
  game.load();
  if (platform.quitRequested()) return 0;
  game.window().show();
  // The menu's "Handbook" starts the game with it open, as F1 would.
  if (command.options.handbook) game.window().runCommand(WindowCommand::Help);
  return app.exec();
}
