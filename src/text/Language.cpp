// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zolga::text {

namespace {

// "en_GB.UTF-8@euro" without its codeset and modifier: "en_GB".
std::string_view WithoutCodeset(std::string_view name) { return name.substr(0, name.find_first_of(".@")); }

// Compares ASCII letters without regard to case, so "pt_br" equals "pt_BR"; "-" and "_" still
// differ. The casts matter because std::tolower is undefined for negative char values.
bool SameCode(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Japanese is found even when `available` lacks it. A match comes back in the list's own spelling,
// not the caller's; no match gives an empty string.
std::string Find(std::string_view code, const std::vector<std::string>& available) {
  if (SameCode(code, kJapanese)) return kJapanese;
  for (const std::string& a : available)
    if (SameCode(code, a)) return a;
  return {};
}

// Locales that read another territory's catalog, as their script is written there.
struct SameScript {
  std::string_view locale;
  std::string_view catalog;
};
constexpr std::array<SameScript, 7> kSameScript = {{
    {"zh", "zh_CN"},
    {"zh_SG", "zh_CN"},
    {"zh_Hans", "zh_CN"},
    {"zh_HK", "zh_TW"},
    {"zh_MO", "zh_TW"},
    {"zh_Hant", "zh_TW"},
    {"zh_Hant_TW", "zh_TW"},
}};

// The pieces are views into `list`, so its text must outlive them. "de::fr" gives "de", "" and
// "fr"; a trailing colon adds no piece.
std::vector<std::string_view> Split(std::string_view list) {
  std::vector<std::string_view> out;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    out.push_back(list.substr(0, colon));
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return out;
}

}  // namespace

Script ScriptOf(std::string_view code) {
  for (const KnownLanguage& l : kKnownLanguages)
    if (code == l.code) return l.script;
  // An unlisted code, or one whose case differs from the table's, counts as Latin.
  return Script::Latin;
}

std::vector<std::string> KnownLanguageCodes() {
  std::vector<std::string> out;
  for (const KnownLanguage& l : kKnownLanguages) out.emplace_back(l.code);
  return out;
}

bool IsCLocale(std::string_view name) {
  const std::string_view base = WithoutCodeset(name);
  return base == "C" || base == "POSIX";
}

std::string CatalogFor(std::string_view name, const std::vector<std::string>& available) {
  if (name.empty() || IsCLocale(name)) return {};
  const std::string_view full = WithoutCodeset(name);
  // A catalog for the territory ("pt_BR") first, then for the language alone ("pt").
  if (std::string found = Find(full, available); !found.empty()) return found;
  // A match here ends the search even if its catalog is not available: zh_HK without zh_TW gives
  // an empty string and never tries "zh".
  for (const SameScript& s : kSameScript)
    if (SameCode(full, s.locale)) return Find(s.catalog, available);
  return Find(full.substr(0, full.find('_')), available);
}

// LANGUAGE's entries come before the other variables, and the first one that resolves wins. The
// candidates are views, so the strings `env` returns must stay valid until the loop ends.
std::string ResolveLanguage(const EnvReader& env, const std::vector<std::string>& available) {
  std::vector<std::string_view> candidates;
  if (const char* language = env("LANGUAGE")) candidates = Split(language);
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = env(var)) candidates.emplace_back(value);
  for (std::string_view c : candidates) {
    if (c.empty()) continue;
    // A C locale stops the search: "C:de" gives Japanese, while "de:C" gives German if that
    // catalog is available.
    if (IsCLocale(c)) return kJapanese;
    if (std::string found = CatalogFor(c, available); !found.empty()) return found;
  }
  return kJapanese;
}

}  // namespace zolga::text
