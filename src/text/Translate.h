// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts through the C library's gettext, text domain "zolga". The Japanese
// texts are the message ids, so under Japanese every lookup returns its id unchanged,
// byte for byte, without asking gettext at all.
#include <string>

#include "text/Language.h"

// Mark a message id kept in a table; it is translated where it is shown (with Tr, or
// with TrC and the same context).
#define N_(msgid) msgid
#define NC_(context, msgid) msgid

namespace zolga {

// The text for `msgid` in the game's language. "" stays "" (gettext would give the
// catalog's header for it).
const char* Tr(const char* msgid);
inline const char* Tr(const std::string& msgid) { return Tr(msgid.c_str()); }
// As Tr, for an id that needs a different translation in another place: the context
// tells the two apart (as gettext's pgettext).
const char* TrC(const char* context, const char* msgid);
// As Tr, for a text about `n` things; Japanese has one form, so both ids are the same text.
const char* TrN(const char* singular, const char* plural, unsigned long n);
// TrN with a context, as TrC is Tr with one.
const char* TrNC(const char* context, const char* singular, const char* plural, unsigned long n);

namespace text {

// Switches the game's texts to `language` ("ja", "en", ...), its catalog read from
// `localeDir`/<language>/LC_MESSAGES/zolga.mo. gettext is made to follow the choice
// whatever the user's locale: LANGUAGE is set to it, and where the user's locale does not
// exist or is C, the C.UTF-8 locale stands in for it (gettext ignores LANGUAGE under
// C). Returns false, and stays with Japanese, when the catalog cannot be read.
bool UseLanguage(const std::string& language, const std::string& localeDir);

// The language in use: "ja" until UseLanguage switched to another.
const std::string& CurrentLanguage();
bool SpeaksJapanese();

}  // namespace text
}  // namespace zolga
