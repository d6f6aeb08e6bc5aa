#pragma once
// Every text added for the player's aids passes through Tr(), one call per whole text,
// so that a catalogue can later give its translation. Figures go into a whole-sentence
// template as %1, %2, … filled by Fill(), so a translation may put them in its own order.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zolga {

// The text in the player's language; for now the game's own Japanese.
inline std::string Tr(const char* text) { return text; }

// `templ` with %1 to %9 replaced by the arguments in order; "%%" gives "%".
std::string Fill(std::string_view templ, std::initializer_list<std::string_view> args);

}  // namespace zolga
