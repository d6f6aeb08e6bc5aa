#include "model/NumberText.h"

namespace zolga {

std::string Num(long long v) {
  if (v < 0) return std::to_string(v);
  return " " + std::to_string(v);
}

}  // namespace zolga
