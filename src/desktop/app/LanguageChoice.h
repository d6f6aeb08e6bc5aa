// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the desktop game speaks: --lang for one run, else the "language"
// setting, else the environment as gettext programs read it. The catalogs lie in
// locale/ beside the program (the build tree) or in ../share/locale from it (installed).
#include <optional>
#include <string>
#include <vector>

#include "text/Language.h"

namespace zolga::desktop {

// The folder (ending in "/") that holds <language>/LC_MESSAGES/zolga.mo.
std::string LocaleFolder(const std::string& executableFolder);

// The languages with a catalog in `localeFolder`.
std::vector<std::string> CataloguedLanguages(const std::string& localeFolder);

// --lang wins, then the setting, then the environment `env`; a setting naming a language
// without a catalog is passed over.
std::string ChooseLanguage(const std::optional<std::string>& option, const std::string& setting,
                           const std::vector<std::string>& available, const text::EnvReader& env);

// Chooses the language for this run from `option`, the settings and the environment,
// and makes the game's texts speak it. Called before the options are read (so --help
// is translated) and again once Qt has set the locale from the environment. Returns
// the language in use.
std::string SetUpLanguage(const std::optional<std::string>& option, const std::string& executableFolder);

// The folder of the running executable, ending in "/", before any Qt application exists.
std::string RunningExecutableFolder();

}  // namespace zolga::desktop
