/*
 * Turns the program's arguments into a CommandLine: either the options to run with, or an exit
 * code and the text to print. The kOptions table drives both the parser and the help, so a new
 * option needs one row and its apply function. Arguments are read from left to right, and the
 * first bad one ends the parse through Refuse with exit code 2. Nothing is printed here; the text
 * goes back to the caller.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#ifndef ZOLGA_VERSION
#error "ZOLGA_VERSION is given by the build"
#endif

namespace zolga::desktop {

namespace {

enum class Action { Run, Help, Version };

// Help and version are only noted here until all arguments are read, so "--help --bogus" is still
// refused.
struct Parsed {
  Options options;
  Action action = Action::Run;
};

struct OptionSpec {
  std::string_view name;   // "--zoom"
  std::string_view value;  // the value's name in the usage, empty for a switch
  std::string_view help;   // one line in --help
  std::string_view accepts;  // what a bad value is told it should be
  // Stores the option; false when the value is not one it accepts.
  bool (*apply)(Parsed& p, std::string_view value);
};

// The number must fill the whole value: "2x" stops at the x and is refused, as are an empty value,
// "+2" and a number too large for int. The zoom is stored only after every test has passed.
bool ApplyZoom(Parsed& p, std::string_view value) {
  int n = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (ec != std::errc{} || end != value.data() + value.size() || n < kMinZoom || n > kMaxZoom) return false;
  p.options.zoom = n;
  return true;
}

bool ApplyLang(Parsed& p, std::string_view value) {
  if (value != "ja" && value != "en") return false;
  p.options.lang = std::string(value);
  return true;
}

// The range 1 to 8 is spelled out in the texts while ApplyZoom tests kMinZoom and kMaxZoom; change
// them together.
constexpr std::array kOptions{
    OptionSpec{"--zoom", "N", "show the window N times its size (1 to 8), for this run only", "a whole number from 1 to 8",
               ApplyZoom},
    OptionSpec{"--mute", "", "start with all music and sound off, for this run only", "",
               [](Parsed& p, std::string_view) {
                 p.options.mute = true;
                 return true;
               }},
    OptionSpec{"--lang", "LANG", "play in Japanese (ja) or English (en)", "ja or en", ApplyLang},
    OptionSpec{"--help", "", "show this help and exit", "",
               [](Parsed& p, std::string_view) {
                 p.action = Action::Help;
                 return true;
               }},
    OptionSpec{"--version", "", "show the version and exit", "",
               [](Parsed& p, std::string_view) {
                 // Help wins over version in either order, since --help sets its action
                 // unconditionally.
                 if (p.action == Action::Run) p.action = Action::Version;
                 return true;
               }},
};

const OptionSpec* Find(std::string_view name) {
  for (const OptionSpec& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

CommandLine Refuse(const std::string& fault) {
  CommandLine c;
  c.exitCode = 2;
  c.err = "zolga: " + fault + " (see 'zolga --help')\n";
  return c;
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: zolga [OPTION]...\n"
      "A turn-based strategy game of twenty countries and four forces led by heroes.\n"
      "\n"
      "Options:\n";
  std::size_t width = 0;
  // The widest left column is "--lang LANG", 6 + 1 + 4 = 11 characters. Shorter ones are padded to
  // that, and the resize below never cuts any.
  for (const OptionSpec& o : kOptions) width = std::max(width, o.name.size() + 1 + o.value.size());
  for (const OptionSpec& o : kOptions) {
    std::string left = std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
    left.resize(width, ' ');
    text += "  " + left + "  " + std::string(o.help) + "\n";
  }
  text +=
      "\n"
      "Saves are kept in $XDG_DATA_HOME/zolga (by default ~/.local/share/zolga),\n"
      "settings in $XDG_CONFIG_HOME/zolga. See zolga(6) for the controls.\n";
  return text;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t eq = arg.find('=');
    // Without "=" the position is npos and substr takes the whole argument; "--zoom=3" gives the
    // name "--zoom".
    const std::string_view name = arg.substr(0, eq);
    // Only arguments with two dashes are looked up, so "-h" is reported as an unknown option and
    // "file" as an unexpected argument.
    const OptionSpec* spec = arg.rfind("--", 0) == 0 ? Find(name) : nullptr;
    if (spec == nullptr)
      return Refuse(arg.rfind("-", 0) == 0 ? "unknown option '" + std::string(name) + "'"
                                           : "unexpected argument '" + std::string(arg) + "'");
    std::string_view value;
    if (spec->value.empty()) {
      if (eq != std::string_view::npos) return Refuse(std::string(name) + " takes no value");
    } else if (eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: in "--zoom --mute" the value is
      // "--mute", which ApplyZoom refuses. Moving i on keeps it from being parsed again as an
      // option.
      value = args[++i];
    } else {
      return Refuse(std::string(name) + " needs a value: " + std::string(spec->accepts));
    }
    // Each apply overwrites what an earlier one stored, so "--zoom 2 --zoom 3" runs at 3.
    if (!spec->apply(p, value))
      return Refuse(std::string(name) + " takes " + std::string(spec->accepts) + ", not '" + std::string(value) + "'");
  }
  CommandLine c;
  c.options = p.options;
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
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

}  // namespace zolga::desktop
