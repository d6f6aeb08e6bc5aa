// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Format.h"

#include <charconv>

#include "text/Translate.h"

namespace zolga {

namespace {

// A directive "%N$t" starting at `at` (the '%'): its number, type and length; length 0
// when the text there is not one.
struct Parsed {
  int index = 0;
  char type = 0;
  std::size_t length = 0;
};

// For "%12$s" at 0 the digits end at 3, the '$', the type stands at 4 and the length is 5. Neither
// %5d nor a '%' at the end of the text passes the '$' test, so both come back with length 0.
Parsed ParseDirective(std::string_view t, std::size_t at) {
  Parsed p;
  std::size_t i = at + 1;
  const std::size_t digits = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == digits || i >= t.size() || t[i] != '$') return p;
  std::from_chars(t.data() + digits, t.data() + i, p.index);
  ++i;
  // A fresh Parsed goes back because p.index may already be set. The p.index < 1 test refuses
  // "%0$d" and also a number too big for int, since from_chars then leaves the index at 0.
  if (i >= t.size() || (t[i] != 'd' && t[i] != 's') || p.index < 1) return Parsed{};
  p.type = t[i];
  p.length = i + 1 - at;
  return p;
}

}  // namespace

std::string JapaneseNumber(long long v) {
  // The longest values take 20 characters, a sign or blank and 19 digits, so to_chars cannot run
  // out of room.
  char buf[24];
  char* first = buf;
  if (v >= 0) *first++ = ' ';  // the sign position of a number of 0 or more
  const auto end = std::to_chars(first, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string FormatArg::shown(bool plain) const {
  if (!isFigure_) return std::string(text_);
  if (!plain && text::SpeaksJapanese()) return JapaneseNumber(figure_);
  return std::to_string(figure_);
}

namespace {
// Goes through the template once and never rescans what it inserted, so a '%' inside a text
// argument comes out as it is.
std::string Fill(std::string_view t, std::initializer_list<FormatArg> args, bool plain) {
  std::string out;
  out.reserve(t.size() + 16);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < t.size() && t[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const Parsed p = ParseDirective(t, i);
    // A directive without its argument stays as written, so the fault shows.
    if (p.length == 0 || p.index > static_cast<int>(args.size())) {
      out += c;
      continue;
    }
    out += (args.begin() + (p.index - 1))->shown(plain);
    // One less than the length, because the loop's own ++i steps over the last character.
    i += p.length - 1;
  }
  return out;
}
}  // namespace

std::string Format(std::string_view t, std::initializer_list<FormatArg> args) { return Fill(t, args, false); }

std::string FormatPlain(std::string_view t, std::initializer_list<FormatArg> args) { return Fill(t, args, true); }

std::string Message(std::string_view tmpl, std::initializer_list<FormatArg> args) {
  const std::string text = Format(tmpl, args);
  std::string out;
  out.reserve(text.size() + 8);
  // Runs on the filled-in text, so a line break inside a text argument gets its '\r' as well.
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::vector<FormatDirective> Directives(std::string_view t) {
  std::vector<FormatDirective> out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') continue;
    if (i + 1 < t.size() && t[i + 1] == '%') {
      ++i;
      continue;
    }
    const Parsed p = ParseDirective(t, i);
    // For a directive that does not parse, the type is whatever follows the '%': "%d" gives {0,
    // 'd'}, and a lone '%' at the end gives {0, '%'}.
    out.push_back(p.length == 0 ? FormatDirective{0, i + 1 < t.size() ? t[i + 1] : '%'}
                                : FormatDirective{p.index, p.type});
    if (p.length > 0) i += p.length - 1;
  }
  return out;
}

}  // namespace zolga
