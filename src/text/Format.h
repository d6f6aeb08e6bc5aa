// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message templates with numbered arguments in the positional style of C's printf:
// "%2$d" is the second argument as a figure, "%1$s" the first as a text, "%%" a
// percent sign. A translation can put the arguments in any order, and msgfmt --check
// compares its directives with the original's.
//
// A figure is written in the game's number form under Japanese (a blank before a value
// of 0 or more, "金 500") and as plain ASCII digits in every other language ("Gold
// 500"). A text is inserted unchanged.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zolga {

class FormatArg {
 public:
  FormatArg(long long figure) : figure_(figure), isFigure_(true) {}
  FormatArg(int figure) : FormatArg(static_cast<long long>(figure)) {}
  FormatArg(const char* text) : text_(text) {}
  FormatArg(const std::string& text) : text_(text) {}

  // The argument as it stands in the text of the language in use; `plain` writes a
  // figure as bare digits in every language.
  std::string shown(bool plain = false) const;

 private:
  long long figure_ = 0;
  std::string_view text_;
  bool isFigure_ = false;
};

std::string Format(std::string_view tmpl, std::initializer_list<FormatArg> args);
// Format with every figure as bare digits, also in Japanese: the aids around the surface
// write "金1000" and "132～152", as the game's own messages do not.
std::string FormatPlain(std::string_view tmpl, std::initializer_list<FormatArg> args);
// A message for the panel: Format, with each line break "\n" of the template (the form
// gettext's tools want) written as "\r\n", the game's line end.
std::string Message(std::string_view tmpl, std::initializer_list<FormatArg> args = {});

// The number form: one blank before the digits of a value of 0 or more, a minus sign
// before those of a negative one. Messages in Japanese and the save files use it.
std::string JapaneseNumber(long long v);

// One '%' directive of a template: its argument number and type ('d' or 's'), or number
// 0 for a directive that is not positional or not of these types (the checker refuses
// those). "%%" is no directive.
struct FormatDirective {
  int index;
  char type;
  bool operator==(const FormatDirective&) const = default;
};
std::vector<FormatDirective> Directives(std::string_view tmpl);

}  // namespace zolga
