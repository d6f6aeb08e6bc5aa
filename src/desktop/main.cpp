// zolga: the game's window, started from its own folder.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "desktop/DesktopGame.h"
#include "desktop/DesktopPorts.h"
#include "desktop/Fonts.h"
#include "desktop/PictureFiles.h"
#include "desktop/SdlAudio.h"
#include "desktop/SingleInstance.h"
#include "desktop/ZoomLevels.h"

using namespace zolga;
using namespace zolga::desktop;

namespace {
// "--zoom N": the zoom for this run only. Left apart until the options table takes it.
std::optional<int> ZoomAskedFor(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--zoom") == 0) {
      const int zoom = std::atoi(argv[i + 1]);
      if (zoom >= 1) return zoom;
    }
  return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
  // A second copy ends at once, without a word, before it even opens the display.
  SingleInstance lock;
  if (lock.otherCopyRunning()) return 0;

  // Whole-number scale factors keep the map's pixels square and sharp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  KeepLargeTypeBold();
  QApplication app(argc, argv);
  // The settings live in $XDG_CONFIG_HOME/zolga/zolga.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("zolga"));
  QCoreApplication::setApplicationName(QStringLiteral("zolga"));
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
  DesktopGame game(std::move(pictures), audio.music(), audio.effect(), platform,
                   StartingZoom(ZoomAskedFor(argc, argv), QGuiApplication::primaryScreen()));
  game.load();
  if (platform.quitRequested()) return 0;
  game.window().show();
  return app.exec();
}
