// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its shipped files and keeps the user's saves and settings, following
// the freedesktop base directory rules; nothing is ever written beside the program.
#include <string>

namespace zolga::desktop {

// Names the program to Qt before the application object exists: a default QSettings then
// lives in $XDG_CONFIG_HOME/zolga/zolga.conf, and the window belongs to the desktop entry.
void NameTheApplication();

// The folder of the pictures, music and effect, ending in "/": beside the executable in a
// build tree, or ../share/zolga from it once installed under any prefix.
std::string GameDataFolder(const std::string& executableFolder);

// $XDG_DATA_HOME/zolga/, by default ~/.local/share/zolga/. It may not exist yet.
std::string SaveFolder();
// The same from the given variables (either may be null); `accountHome` stands in when
// HOME is unset.
std::string SaveFolderFrom(const char* xdgDataHome, const char* home, const std::string& accountHome);

}  // namespace zolga::desktop
