// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether there is a display to open, told in one line instead of Qt's abort: without
// one, Qt ends the process with SIGABRT (and a crash report where those are kept).
#include <optional>
#include <string>

#include "text/Language.h"

namespace zolga::desktop {

// The line to print when the environment `env` names no display that the platform Qt
// will use could open; nothing when it names one, or a platform that needs none
// (QT_QPA_PLATFORM=offscreen and the like).
std::optional<std::string> MissingDisplay(const text::EnvReader& env);

// While it lives, Qt's fatal error on opening the display ends the program with exit 1
// and one line on standard error; Qt's other messages meanwhile are held back and passed
// on when it ends. Lives across the application object's construction.
class DisplayOpening {
 public:
  DisplayOpening();
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;
};

}  // namespace zolga::desktop
