// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices kept between runs (zoom, sound, language), in the one settings file that
// SettingsPath names, always opened by that path. A file too large or of the wrong kind
// to be the game's, or a link to another, is left alone: the game keeps its defaults and
// never writes over it.
#include <QVariant>
#include <cstdint>
#include <optional>
#include <string>

namespace zolga::desktop {

// The game's own settings take a few hundred bytes.
inline constexpr std::int64_t kLargestSettings = 64 * 1024;

// One setting by its key ("window/zoom"); an invalid value when it is not set, or the
// file is refused. Writing to a refused file does nothing.
QVariant ReadSetting(const char* key);
void WriteSetting(const char* key, const QVariant& value);

std::optional<int> SavedZoom();  // the zoom saved by an earlier run, if any
void SaveZoom(int zoom);
bool SavedMuted();
void SaveMuted(bool muted);
std::string SavedLanguage();  // empty when none was chosen
void SaveLanguage(const std::string& code);

// When the settings file is refused, the word for the chronicle that says so; else empty.
std::string SettingsRefusal();

}  // namespace zolga::desktop
