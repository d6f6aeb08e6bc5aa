/*
 * Fills the numbered places of a template in a single pass from left to right. Inserted arguments
 * are not scanned again, so a "%1" inside one stays as text.
 */
#include "model/Translate.h"

#include <vector>

namespace zolga {

std::string Fill(std::string_view templ, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> a(args);
  std::string out;
  for (std::size_t i = 0; i < templ.size(); ++i) {
    const char c = templ[i];
    if (c == '%' && i + 1 < templ.size()) {
      const char n = templ[i + 1];
      if (n == '%') {
        out += '%';
        ++i;
        continue;
      }
      // Only one digit is read: "%12" is argument 1 followed by "2". A number beyond the arguments
      // gives nothing.
      if (n >= '1' && n <= '9') {
        const std::size_t k = static_cast<std::size_t>(n - '1');
        if (k < a.size()) out += a[k];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace zolga
