// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserFolders.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/Ports.h"

namespace zolga::desktop {

namespace {

namespace fs = std::filesystem;

// Relative values are to be ignored, as the base directory rules say.
bool Usable(const char* path) { return path != nullptr && path[0] == '/'; }

std::string AccountHome() {
  const passwd* pw = ::getpwuid(::getuid());
  return pw != nullptr && pw->pw_dir != nullptr ? pw->pw_dir : "";
}

}  // namespace

void NameTheApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("zolga"));
  QCoreApplication::setApplicationName(QStringLiteral("zolga"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLGA_APP_ID));
}

std::string GameDataFolder(const std::string& executableFolder) {
  // The map is one file every game folder has; a build tree has it beside the program.
  std::error_code ec;
  if (fs::exists(fs::path(executableFolder) / "map.png", ec)) return FolderPath(executableFolder);
  return FolderPath((fs::path(executableFolder) / ".." / "share" / "zolga").lexically_normal().string());
}

std::string SaveFolderFrom(const char* xdgDataHome, const char* home, const std::string& accountHome) {
  std::string base;
  if (Usable(xdgDataHome)) {
    base = xdgDataHome;
  } else {
    base = FolderPath(Usable(home) ? std::string(home) : accountHome) + ".local/share";
  }
  return FolderPath(base) + "zolga/";
}

std::string SaveFolder() {
  return SaveFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), AccountHome());
}

}  // namespace zolga::desktop
