#pragma once
#include <string>

namespace zolga {

// A number as the game writes it everywhere: a blank before the digits of a
// value of 0 or more, a minus sign before those of a negative one.
std::string Num(long long v);

// Lines of a message are joined by carriage return and line feed.
inline constexpr const char* kCRLF = "\r\n";

}  // namespace zolga
