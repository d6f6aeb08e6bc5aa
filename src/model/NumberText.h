// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace zolga {

// A number in the game's number form: a blank before the digits of a value of 0 or
// more, a minus sign before those of a negative one. The save files use it whatever the
// language; messages take their figures from the templates (text/Format.h).
std::string Num(long long v);

// Lines of a message are joined by carriage return and line feed.
inline constexpr const char* kCRLF = "\r\n";

}  // namespace zolga
