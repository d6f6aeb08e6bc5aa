// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its shipped files and keeps the user's saves, settings and lock,
// following the freedesktop base directory rules; nothing is ever written beside the
// program, nor in the working folder.
#include <string>

namespace zolga::desktop {

// Names the program to Qt before the application object exists, so that the window
// belongs to the desktop entry.
void NameTheApplication();

// Takes the base folders (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_STATE_HOME,
// XDG_RUNTIME_DIR) that are empty or relative out of the environment, and sets a HOME
// that is unset or relative to the account's home, so that Qt, fontconfig and SDL follow
// the rules as the game does. Called first thing, before any library reads them.
void FollowBaseDirectoryRules();

// The folder of the pictures, music and effect, ending in "/": beside the executable in a
// build tree, or ../share/zolga from it once installed under any prefix.
std::string GameDataFolder(const std::string& executableFolder);

// $XDG_DATA_HOME/zolga/, by default ~/.local/share/zolga/: the saves and the lock. It may
// not exist yet.
std::string SaveFolder();
// $XDG_CONFIG_HOME/zolga/zolga.conf, by default ~/.config/zolga/zolga.conf.
std::string SettingsPath();

// `<base>/zolga/` for the variable's value `xdg`, else for `<home>/<underHome>`; either may
// be null, and a relative or empty value counts as unset. `accountHome` stands in when
// HOME is unset or relative.
std::string UserFolderFrom(const char* xdg, const char* underHome, const char* home, const std::string& accountHome);
std::string SaveFolderFrom(const char* xdgDataHome, const char* home, const std::string& accountHome);

}  // namespace zolga::desktop
