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
#include "desktop/SoundSwitch.h"
#include "desktop/UserFolders.h"
#include "desktop/ZoomLevels.h"
#include "save/SlotFiles.h"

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
  KeepLargeTypeBold();
  NameTheApplication();
  QApplication app(argc, argv);
  QApplication::setFont(GothicFont(kWindowFontPx));

  const std::string folder = GameDataFolder(ExecutableFolder());
  Pictures pictures;
  if (const auto problem = LoadPictures(folder, pictures)) {
    QMessageBox::critical(nullptr, QStringLiteral("ゾルガ"), QString::fromStdString(*problem));
    return 1;
  }
  app.setWindowIcon(LoadIcon(folder));

  // Earlier builds kept the slots beside the program: bring over those the user's folder
  // lacks. The originals stay where they are, so a failed copy loses nothing.
  const std::string saves = SaveFolder();
  if (CopyMissingSlots(ExecutableFolder(), saves) > 0) {
    QMessageBox::warning(nullptr, QStringLiteral("ゾルガ"),
                         QString::fromStdString("以前のゲームデータを「" + saves + "」へ写せませんでした。\n元のファイルは「" +
                                                ExecutableFolder() + "」に残っています。"));
  }

  SdlAudio audio(DefaultSoundFont(), MutedAtStart(command.options.mute));
  DesktopPlatform platform(lock);
  DesktopGame game(std::move(pictures), audio.music(), audio.effect(), platform,
                   StartingZoom(command.options.zoom, QGuiApplication::primaryScreen()));
  SoundSwitch sound(audio, game.window());
  game.load();
  if (platform.quitRequested()) return 0;
  game.window().show();
  return app.exec();
}
