// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserFolders.h"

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

// Reads the home from the account database, not from HOME, and gives an empty string when the user
// has no entry there. Callers test it with Usable or use it only as the last resort.
std::string AccountHome() {
  const passwd* pw = ::getpwuid(::getuid());
  return pw != nullptr && pw->pw_dir != nullptr ? pw->pw_dir : "";
}

constexpr const char* kBaseFolders[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                        "XDG_RUNTIME_DIR"};

// Reads the variables anew at each call, so a later change of the environment moves the folders.
std::string FromEnvironment(const char* variable, const char* underHome) {
  return UserFolderFrom(std::getenv(variable), underHome, std::getenv("HOME"), AccountHome());
}

}  // namespace

void NameTheApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("zolga"));
  QCoreApplication::setApplicationName(QStringLiteral("zolga"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZOLGA_APP_ID));
}

void FollowBaseDirectoryRules() {
  for (const char* name : kBaseFolders)
    if (const char* value = std::getenv(name); value != nullptr && !Usable(value)) ::unsetenv(name);
  // An unset HOME counts as unusable too. If the account has no absolute home either, HOME is
  // removed rather than left relative.
  if (!Usable(std::getenv("HOME"))) {
    const std::string home = AccountHome();
    if (Usable(home.c_str())) {
      ::setenv("HOME", home.c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
  }
}

std::string GameDataFolder(const std::string& executableFolder) {
  // The map is one file every game folder has; a build tree has it beside the program.
  std::error_code ec;
  // With no map.png here the installed folder is returned unchecked: "/usr/bin/" leads to
  // "/usr/share/zolga/".
  if (fs::exists(fs::path(executableFolder) / "map.png", ec)) return FolderPath(executableFolder);
  return FolderPath((fs::path(executableFolder) / ".." / "share" / "zolga").lexically_normal().string());
}

// With `underHome` ".local/share" and `home` "/home/u", an `xdg` of "/data" gives "/data/zolga/",
// while "data" is relative and gives "/home/u/.local/share/zolga/". `underHome` is appended to a
// folder path, so it must not start with "/".
std::string UserFolderFrom(const char* xdg, const char* underHome, const char* home, const std::string& accountHome) {
  const std::string base =
      Usable(xdg) ? std::string(xdg) : FolderPath(Usable(home) ? std::string(home) : accountHome) + underHome;
  return FolderPath(base) + "zolga/";
}

// Works from its arguments alone, so its result does not depend on the process's environment.
std::string SaveFolderFrom(const char* xdgDataHome, const char* home, const std::string& accountHome) {
  return UserFolderFrom(xdgDataHome, ".local/share", home, accountHome);
}

std::string SaveFolder() { return FromEnvironment("XDG_DATA_HOME", ".local/share"); }

std::string SettingsPath() { return FromEnvironment("XDG_CONFIG_HOME", ".config") + "zolga.conf"; }

}  // namespace zolga::desktop
