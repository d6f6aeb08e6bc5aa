// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line-breaking tests' rows: a text, a width, and the lines it must give, joined by '|'.
#include <ostream>
#include <string>

#include "view/LineBreak.h"

namespace zolga {

struct WrapCase {
  const char* name;
  const char* text;
  double width;
  const char* lines;  // joined by '|'
};

inline void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// The lines WrapLine gives, joined by '|'.
inline std::string Joined(const std::string& text, LineRoom room,
                          const std::function<double(std::string_view)>& advance) {
  std::string joined;
  for (std::string_view line : WrapLine(text, room, advance)) {
    if (!joined.empty()) joined += '|';
    joined += line;
  }
  return joined;
}

}  // namespace zolga
