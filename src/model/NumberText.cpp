#include "model/NumberText.h"

#include <charconv>

namespace zolga {

std::string Num(long long v) {
  char buf[24];
  char* first = buf;
  if (v >= 0) *first++ = ' ';  // the sign position of a number of 0 or more
  const auto end = std::to_chars(first, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

}  // namespace zolga
