// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "text/Format.h"
#include "text/Language.h"
#include "text/Translate.h"

#ifndef ZOLGA_VERSION
#error "ZOLGA_VERSION is given by the build"
#endif

namespace zolga::desktop {

namespace {

// Turns the command line into a CommandLine by way of one table, kOptions. ParseCommandLine splits
// each argument, looks its name up with Find and hands the value to the row's apply, which stores
// it in a Parsed; HelpText walks the same table. The first fault ends the reading through Refuse.
// --help and --version only note an action, carried out after the last argument, so a bad option
// behind them still ends with exit code 2. Nothing is printed here: the texts go back in `out` and
// `err`.
enum class Action { Run, Help, Version };

struct Parsed {
  Options options;
  Action action = Action::Run;
};

// The texts for the user are message ids, translated where they are printed.
struct OptionRow {
  std::string_view name;   // "--zoom"
  // Being empty also steers the parser: "--mute=x" is then refused and the next argument is left
  // alone.
  std::string_view value;  // the value's name in the usage, empty for a switch
  const char* help;        // one line in --help
  // Empty for the switches, whose apply takes whatever it is given, so the text is not needed
  // there.
  const char* accepts;     // what a bad value is told it should be
  // Stores the option; false when the value is not one it accepts.
  bool (*apply)(Parsed& p, std::string_view value);
};

bool ApplyZoom(Parsed& p, std::string_view value) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  // from_chars stops at the first character that is no digit, so the check of `end` is what
  // refuses "2x". An empty value or "+2" fails with an error code, and 0 or 9 by the range.
  if (ec != std::errc{} || end != value.data() + value.size() || n < kMinZoom || n > kMaxZoom) return false;
  p.options.zoom = n;
  return true;
}

// One of the game's language codes, exactly as the help lists them.
bool ApplyLang(Parsed& p, std::string_view value) {
  for (const text::KnownLanguage& l : text::kKnownLanguages) {
    if (value != l.code) continue;
    p.options.lang = std::string(value);
    return true;
  }
  return false;
}

constexpr std::array kOptions{
    OptionRow{"--zoom", "N", N_("show the window N times its size (1 to 8), for this run only"),
               N_("a whole number from 1 to 8"), ApplyZoom},
    OptionRow{"--mute", "", N_("start with all music and sound off, for this run only"), "",
               [](Parsed& p, std::string_view) {
                 p.options.mute = true;
                 return true;
               }},
    OptionRow{"--language", "CODE", N_("play in this language, for this run only (ja, en, zh_CN, zh_TW, ko, de, fr)"),
              N_("ja, en, zh_CN, zh_TW, ko, de or fr"), ApplyLang},
    // The short name of earlier versions, kept for the scripts that use it.
    OptionRow{"--lang", "CODE", "", N_("ja, en, zh_CN, zh_TW, ko, de or fr"), ApplyLang},
    OptionRow{"--handbook", "", N_("open the handbook as the game starts"), "",
               [](Parsed& p, std::string_view) {
                 p.options.handbook = true;
                 return true;
               }},
    OptionRow{"--help", "", N_("show this help and exit"), "",
               [](Parsed& p, std::string_view) {
                 p.action = Action::Help;
                 return true;
               }},
    OptionRow{"--version", "", N_("show the version and exit"), "",
               [](Parsed& p, std::string_view) {
                 if (p.action == Action::Run) p.action = Action::Version;
                 return true;
               }},
};

const OptionRow* Find(std::string_view name) {
  for (const OptionRow& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

CommandLine Refuse(const std::string& fault) {
  // Starts from a fresh CommandLine, so options read before the fault are dropped.
  CommandLine c;
  c.exitCode = 2;
  // TRANSLATORS: %1$s says what is wrong with the command line.
  c.err = Format(Tr("zolga: %1$s (see 'zolga --help')\n"), {fault});
  return c;
}

}  // namespace

std::string HelpText() {
  std::string text =
      Tr("Usage: zolga [OPTION]...\n"
         "A turn-based strategy game of twenty countries and four forces led by heroes.\n"
         "\n"
         "Options:\n");
  std::size_t width = 0;
  for (const OptionRow& o : kOptions) width = std::max(width, o.name.size() + 1 + o.value.size());
  for (const OptionRow& o : kOptions) {
    if (*o.help == '\0') continue;
    std::string left = std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
    left.resize(width, ' ');
    text += "  " + left + "  " + Tr(o.help) + "\n";
  }
  text +=
      Tr("\n"
         "Saves are kept in $XDG_DATA_HOME/zolga (by default ~/.local/share/zolga),\n"
         "settings in $XDG_CONFIG_HOME/zolga. See zolga(6) for the controls.\n");
  return text;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t eq = arg.find('=');
    // Without a "=", `eq` is npos and the name is the whole argument; "--zoom=3" gives "--zoom".
    const std::string_view name = arg.substr(0, eq);
    // Only names with two dashes are looked up. "-h" and a bare "--" end as unknown options, a
    // plain word as an unexpected argument.
    const OptionRow* option = arg.rfind("--", 0) == 0 ? Find(name) : nullptr;
    if (option == nullptr)
      return Refuse(arg.rfind("-", 0) == 0 ? Format(Tr("unknown option '%1$s'"), {std::string(name)})
                                           : Format(Tr("unexpected argument '%1$s'"), {std::string(arg)}));
    std::string_view value;
    if (option->value.empty()) {
      if (eq != std::string_view::npos) return Refuse(Format(Tr("%1$s takes no value"), {std::string(name)}));
    } else if (eq != std::string_view::npos) {
      // May be empty, as in "--zoom="; the row's apply then refuses it.
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like and steps past it: in "--lang --mute",
      // "--mute" is the value and is refused as a language.
      value = args[++i];
    } else {
      // TRANSLATORS: %1$s is the option, %2$s what its value may be ("ja or en").
      return Refuse(Format(Tr("%1$s needs a value: %2$s"), {std::string(name), Tr(option->accepts)}));
    }
    if (!option->apply(p, value))
      // TRANSLATORS: %1$s is the option, %2$s what its value may be, %3$s the value given.
      return Refuse(
          Format(Tr("%1$s takes %2$s, not '%3$s'"), {std::string(name), Tr(option->accepts), std::string(value)}));
  }
  CommandLine c;
  c.options = p.options;
  // For a plain run neither branch is taken, and exitCode stays unset.
  if (p.action == Action::Help) {
    c.exitCode = 0;
    c.out = HelpText();
  } else if (p.action == Action::Version) {
    c.exitCode = 0;
    c.out = "zolga " ZOLGA_VERSION "\n";
  }
  return c;
}

CommandLine ParseCommandLine(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

}  // namespace zolga::desktop
