// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "text/Language.h"

namespace zolga {

namespace {

constexpr const char* kDomain = "zolga";

std::string& Current() {
  static std::string language = text::kJapanese;
  return language;
}

// gettext answers with the id's own pointer when it has no translation.
bool Translated(const char* answer, const char* key) { return answer != key; }

// gettext ignores LANGUAGE while the messages locale is C, so a missing or C locale is
// replaced by C.UTF-8 (present in every glibc since 2.35, and in Debian's before).
void EnsureLocaleFor(int category) {
  const char* now = std::setlocale(category, "");
  if (now != nullptr && std::strcmp(now, "C") != 0 && std::strcmp(now, "POSIX") != 0) return;
  for (const char* fallback : {"C.UTF-8", "C.utf8"})
    if (std::setlocale(category, fallback) != nullptr) return;
}

}  // namespace

const char* Tr(const char* msgid) {
  if (text::SpeaksJapanese() || *msgid == '\0') return msgid;
  return dgettext(kDomain, msgid);
}

const char* TrC(const char* context, const char* msgid) {
  if (text::SpeaksJapanese() || *msgid == '\0') return msgid;
  // The catalog keys a message with a context as context, EOT, id.
  const std::string key = std::string(context) + '\004' + msgid;
  const char* answer = dgettext(kDomain, key.c_str());
  return Translated(answer, key.c_str()) ? answer : msgid;
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
  if (text::SpeaksJapanese()) return n == 1 ? singular : plural;
  return dngettext(kDomain, singular, plural, n);
}

const char* TrNC(const char* context, const char* singular, const char* plural, unsigned long n) {
  if (text::SpeaksJapanese()) return n == 1 ? singular : plural;
  const std::string key = std::string(context) + '\004' + singular;
  const char* answer = dngettext(kDomain, key.c_str(), plural, n);
  // Untranslated, gettext hands back the key (for one) or the plural id.
  return std::strcmp(answer, key.c_str()) == 0 ? singular : answer;
}

namespace text {

const std::string& CurrentLanguage() { return Current(); }
bool SpeaksJapanese() { return Current() == kJapanese; }

bool UseLanguage(const std::string& language, const std::string& localeDir) {
  Current() = kJapanese;
  if (language == kJapanese) return true;
  setenv("LANGUAGE", language.c_str(), 1);
  EnsureLocaleFor(LC_CTYPE);
  EnsureLocaleFor(LC_MESSAGES);
  bindtextdomain(kDomain, localeDir.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  // Setting the domain again drops what gettext cached for the previous language.
  textdomain(kDomain);
  // The catalog's header is the translation of "": there only when the catalog was read.
  const char* header = dgettext(kDomain, "");
  if (header == nullptr || *header == '\0') return false;
  Current() = language;
  return true;
}

}  // namespace text
}  // namespace zolga
