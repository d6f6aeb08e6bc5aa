// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test name from a row's description: "fight, full strikes" gives fightFullStrikes.
#include <cctype>
#include <string>
#include <string_view>

namespace zolga::test {

inline std::string CaseName(std::string_view words) {
  std::string name;
  bool wordStart = false;
  for (const char ch : words) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) {
      name += static_cast<char>(wordStart && !name.empty() ? std::toupper(c) : c);
      wordStart = false;
    } else if (ch != '\'') {
      wordStart = true;
    }
  }
  return name;
}

}  // namespace zolga::test
