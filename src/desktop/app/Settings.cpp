// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <sys/stat.h>
#include <QSettings>

#include "app/UserFolders.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {

constexpr const char* kZoomKey = "window/zoom";
constexpr const char* kMutedKey = "sound/muted";
constexpr const char* kLanguageKey = "language";

// A file that is there but could not be the game's: reading it whole would stall the
// start (and every later write) for as long as it takes. A link, symbolic or hard, leads
// to a file of the user's elsewhere, which a write would rewrite as the game's.
bool Refused(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  return !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_size > kLargestSettings;
}

}  // namespace

QVariant ReadSetting(const char* key) {
  const std::string path = SettingsPath();
  if (Refused(path)) return {};
  return QSettings(QString::fromStdString(path), QSettings::IniFormat).value(QLatin1String(key));
}

void WriteSetting(const char* key, const QVariant& value) {
  const std::string path = SettingsPath();
  if (Refused(path)) return;
  QSettings(QString::fromStdString(path), QSettings::IniFormat).setValue(QLatin1String(key), value);
}

std::optional<int> SavedZoom() {
  bool ok = false;
  const int zoom = ReadSetting(kZoomKey).toInt(&ok);
  // A zoom of 0 or less is none: the first start's zoom for the screen stands.
  if (!ok || zoom < 1) return std::nullopt;
  return zoom;
}

void SaveZoom(int zoom) { WriteSetting(kZoomKey, zoom); }

bool SavedMuted() { return ReadSetting(kMutedKey).toBool(); }

void SaveMuted(bool muted) { WriteSetting(kMutedKey, muted); }

std::string SavedLanguage() { return ReadSetting(kLanguageKey).toString().toStdString(); }

void SaveLanguage(const std::string& code) { WriteSetting(kLanguageKey, QString::fromStdString(code)); }

std::string SettingsRefusal() {
  const std::string path = SettingsPath();
  if (!Refused(path)) return {};
  // TRANSLATORS: %1$s is the settings file's whole path.
  return Format(Tr("設定ファイル「%1$s」は大きすぎるか、リンクか、普通のファイルではないため、読みも書きもしません。"
                   "既定の設定で遊びます。"),
                {path});
}

}  // namespace zolga::desktop
