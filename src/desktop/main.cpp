// SPDX-License-Identifier: GPL-3.0-or-later
// zolga: the game's window.
#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

#include "app/DisplayCheck.h"
#include "app/EndSignals.h"
#include "app/LanguageChoice.h"
#include "app/Options.h"
#include "app/PictureFiles.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/UserFolders.h"
#include "desktop/DesktopGame.h"
#include "desktop/DesktopPorts.h"
#include "desktop/SoundSwitch.h"
#include "drawing/Fonts.h"
#include "drawing/ZoomLevels.h"
#include "save/SlotFiles.h"
#include "sound/SdlAudio.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

using namespace zolga;
using namespace zolga::desktop;

namespace {

// One game per data folder. The exit code when this copy is to end here, having said why.
std::optional<int> EndWithoutTheLock(SingleInstance& lock, const QString& title) {
  switch (lock.take()) {
    case SingleInstance::State::Held: return std::nullopt;
    case SingleInstance::State::OtherCopy:
      // TRANSLATORS: %1$s is the lock file the other copy holds.
      std::fputs(Format(Tr("zolga: already running (another copy holds %1$s)\n"), {lock.path()}).c_str(), stderr);
      QMessageBox::information(nullptr, title, QString::fromUtf8(Tr("ゾルガはすでに起動しています。")));
      return 0;
    case SingleInstance::State::Refused:
      // TRANSLATORS: %1$s is the lock file's whole path, %2$s what is wrong with it.
      QMessageBox::critical(nullptr, title,
                            QString::fromStdString(Format(Tr("ゾルガを起動できません。\n"
                                                             "ロックファイル「%1$s」を使えません（%2$s）。"),
                                                          {lock.path(), lock.problem()})));
      return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Relative or empty base folders would have Qt, fontconfig and the game write into
  // the working folder.
  FollowBaseDirectoryRules();
  // The language comes first, so that --help and the complaint about a bad option speak
  // it; a --lang anywhere on the line counts even if another option is refused.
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
  if (const auto missing = MissingDisplay([](const char* name) { return std::getenv(name); })) {
    std::fputs(missing->c_str(), stderr);
    return 1;
  }

  // Whole-number scale factors keep the map's pixels square and sharp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  KeepLargeTypeBold();
  std::optional<DisplayOpening> opening(std::in_place);
  QApplication app(argc, argv);
  opening.reset();
  // Qt has set the locale from the environment, perhaps to C, under which gettext would
  // ignore the language chosen.
  const std::string language = SetUpLanguage(lang, executableFolder);
  QApplication::setFont(GothicFont(kWindowFontPx));
  const QString title = QString::fromUtf8(Tr(kDialogTitle));

  SingleInstance lock;
  if (const auto code = EndWithoutTheLock(lock, title)) return *code;
  // Under the lock no other copy is writing: what a save cut short left behind can go.
  const std::string saves = SaveFolder();
  RemoveStrayTemporaryFiles(saves);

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
  if (CopyMissingSlots(programFolder, saves) > 0) {
    // TRANSLATORS: %1$s is the user's save folder, %2$s the program's folder.
    QMessageBox::warning(nullptr, title,
                         QString::fromStdString(Format(Tr("以前のゲームデータを「%1$s」へ写せませんでした。\n"
                                                          "元のファイルは「%2$s」に残っています。"),
                                                       {saves, programFolder})));
  }

  SdlAudio audio(DefaultSoundFont(), MutedAtStart(command.options.mute));
  DesktopPlatform platform(lock);
  DesktopGame game(std::move(pictures), audio.music(), audio.effect(), platform,
                   StartingZoom(command.options.zoom, SavedZoom(), QGuiApplication::primaryScreen(),
                                WindowAtOne(AdviserStripShown())));
  SoundSwitch sound(audio, game.window());
  // A logout, a shutdown or a closed terminal keeps the turn in play where it can be kept.
  EndSignals ends([&game] { game.endUnasked(); });
#ifndef QT_NO_SESSIONMANAGER
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&game](QSessionManager&) { game.commitData(); });
#endif
  game.load();
  if (platform.quitRequested()) return 0;
  game.window().showAtStart(StartsFullScreen(command.options.zoom, SavedZoom(), QGuiApplication::primaryScreen()));
  // The menu's "Handbook" starts the game with it open, as F1 would.
  if (command.options.handbook) game.window().runCommand(WindowCommand::Help);
  return app.exec();
}
