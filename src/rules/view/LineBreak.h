// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breaking one line of the game's text to a width, by the rules of Japanese typesetting:
// no line starts with closing punctuation, a prolonged sound mark or a small kana, none
// ends with an opening bracket, a break after 、 or 。 is preferred to one inside a
// phrase, and no line is left holding a lone character. The fewest lines win first: a
// line may be drawn a little narrower rather than wrapped. Before even that, numbers and
// words in Latin letters stay whole, a number keeps the counter after it (人, ％, 日,
// ケ月, 番国, 年, 月), a range's dash its figures and an arrow the figure it leads to;
// only one wider than a line is broken. Widths come from the caller,
// so no font is needed here.
#include <functional>
#include <string_view>
#include <vector>

namespace zolga {

// The characters of UTF-8 text, one code point each; a malformed byte stands alone.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);

struct LineRoom {
  double width;       // what a line may take when drawn at its natural width
  double minSqueeze;  // a line may be drawn narrower, down to this share of its width
};

// The pieces of `utf8` that make its lines, in order. Text that fits, squeezed if need
// be, stays one line. `advance` gives a character's width.
std::vector<std::string_view> WrapLine(std::string_view utf8, LineRoom room,
                                       const std::function<double(std::string_view)>& advance);

}  // namespace zolga
