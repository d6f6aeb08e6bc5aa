// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the game speaks. Japanese is the game's own: its texts are the
// catalog's message ids, so it needs no catalog. Every other language is a catalog
// code ("en"), as in share/locale/<code>/LC_MESSAGES/zolga.mo.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolga::text {

inline constexpr const char* kJapanese = "ja";
inline constexpr const char* kEnglish = "en";

// The writing a language is set in: it picks the faces, and the Chinese forms of a
// character differ between the Simplified and the Traditional.
enum class Script { Japanese, Latin, SimplifiedChinese, TraditionalChinese, Korean };

// The languages the game is translated into, each under its own name as the language
// menu shows it, in the menu's order.
struct KnownLanguage {
  const char* code;  // the catalog's code
  const char* name;  // the language's name for itself
  Script script;
};
inline constexpr std::array<KnownLanguage, 7> kKnownLanguages = {{
    {"ja", "日本語", Script::Japanese},
    {"en", "English", Script::Latin},
    {"zh_CN", "简体中文", Script::SimplifiedChinese},
    {"zh_TW", "繁體中文", Script::TraditionalChinese},
    {"ko", "한국어", Script::Korean},
    {"de", "Deutsch", Script::Latin},
    {"fr", "Français", Script::Latin},
}};

// The script of a catalog code; Latin for a code the table does not know.
Script ScriptOf(std::string_view code);

// The codes of kKnownLanguages.
std::vector<std::string> KnownLanguageCodes();

// Reads one environment variable; nullptr when it is not set.
using EnvReader = std::function<const char*(const char* name)>;

// The language the desktop asks for, as gettext programs read it: the entries of
// LANGUAGE (a colon list), then LC_ALL, LC_MESSAGES and LANG. The first entry whose
// language has a catalog in `available` (or is Japanese) wins, so a German desktop with
// English in its list gets English; an entry naming the C or POSIX locale ends the
// search with Japanese, and so does running out of entries. Never asks whether a locale
// is installed: LANG=en_US.UTF-8 gives English on a machine that never generated it.
std::string ResolveLanguage(const EnvReader& env, const std::vector<std::string>& available);

// The catalog code among `available` (Japanese included) that a locale or language name
// such as "en_GB.UTF-8" or "ja" stands for, or "" for none. "C" and "POSIX" give "".
// Chinese goes by its script: Hong Kong and Macau read the Traditional catalog
// (zh_TW), Singapore and a bare "zh" the Simplified one (zh_CN).
std::string CatalogFor(std::string_view name, const std::vector<std::string>& available);

// Whether `name` names the C or POSIX locale ("C", "C.UTF-8", "POSIX").
bool IsCLocale(std::string_view name);

}  // namespace zolga::text
