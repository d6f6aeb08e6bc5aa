// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: one table of options, read into a struct before any window, lock
// or sound exists, so a bad option never leaves the game half started.
#include <optional>
#include <string>
#include <vector>

namespace zolga::desktop {

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;

// What the user asked for on the command line; unset means "as the settings say".
struct Options {
  std::optional<int> zoom;         // --zoom N, 1 to 8, for this run only
  bool mute = false;               // --mute, for this run only
  std::optional<std::string> lang; // --language (or --lang) CODE
  bool handbook = false;           // --handbook: F1's handbook open from the start
};

struct CommandLine {
  Options options;
  // Set when the program ends here: 0 after --help or --version, 2 after a bad option.
  std::optional<int> exitCode;
  std::string out;  // for standard output (--help, --version)
  std::string err;  // for standard error: one line naming the fault and pointing to --help
};

// `args` without the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
CommandLine ParseCommandLine(int argc, char** argv);

// The usage text --help prints: every option of the table with its one line.
std::string HelpText();

}  // namespace zolga::desktop
