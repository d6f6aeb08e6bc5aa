// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/Settings.h"
#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace fs = std::filesystem;

// Settles which language the game speaks and switches its texts to it. SetUpLanguage runs the
// whole chain: LocaleFolder finds the catalogs, CataloguedLanguages lists them, ChooseLanguage
// picks one, and text::UseLanguage loads it from that same folder. Nothing is remembered here
// between calls, so a second call weighs the option, setting and environment afresh.
std::string LocaleFolder(const std::string& executableFolder) {
  const std::string beside = executableFolder + "locale/";
  std::error_code ec;
  if (fs::is_directory(beside, ec)) return beside;
  // Pure path arithmetic, with no look at the disk: "/usr/bin/" becomes "/usr/share/locale/".
  return (fs::path(executableFolder) / ".." / "share" / "locale").lexically_normal().string() + "/";
}

std::vector<std::string> CataloguedLanguages(const std::string& localeFolder) {
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that cannot be opened gives an end iterator, and so an empty list.
  for (const fs::directory_entry& e : fs::directory_iterator(localeFolder, ec))
    if (fs::is_regular_file(e.path() / "LC_MESSAGES" / "zolga.mo", ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string ChooseLanguage(const std::optional<std::string>& option, const std::string& setting,
                           const std::vector<std::string>& available, const text::EnvReader& env) {
  // Returned without a look at `available`, unlike the setting below.
  if (option) return *option;
  if (const std::string fromSetting = text::CatalogFor(setting, available); !fromSetting.empty()) return fromSetting;
  return text::ResolveLanguage(env, available);
}

std::string SetUpLanguage(const std::optional<std::string>& option, const std::string& executableFolder) {
  const std::string locale = LocaleFolder(executableFolder);
  const std::string setting = SavedLanguage();
  const std::string language =
      ChooseLanguage(option, setting, CataloguedLanguages(locale), [](const char* name) { return std::getenv(name); });
  // A language whose catalog cannot be read leaves the game in Japanese.
  text::UseLanguage(language, locale);
  // Asks the text layer, as the language in use may differ from the one chosen.
  return text::CurrentLanguage();
}

std::string RunningExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return exe.parent_path().string() + "/";
}

}  // namespace zolga::desktop
