#include "view/LineBreak.h"

#include <cstddef>
#include <utility>

namespace zolga {

namespace {
// Each set is a run of whole UTF-8 characters, so finding one character in it can only
// match that same character.
constexpr std::string_view kClosing = "、。，．・：；？！」』）】〕〉》］｝＞’”…‥―),.!?:;]}>%％";
constexpr std::string_view kSmallKanaAndMarks = "ーゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::string_view kOpening = "「『（【〔〈《［｛＜‘“([{<";
constexpr std::string_view kPhraseEnd = "、。，．！？」』）】!?　";
constexpr std::string_view kBlanks = " 　";

// What a break costs: lines come first, then these.
constexpr double kMidPhrase = 1;
constexpr double kAgainstTheRules = 1000;
constexpr double kLoneCharacter = 100;
constexpr double kSqueezed = 0.25;

bool In(std::string_view set, std::string_view ch) { return !ch.empty() && set.find(ch) != std::string_view::npos; }
bool IsBlank(std::string_view ch) { return In(kBlanks, ch); }
bool IsLatin(std::string_view ch) {
  if (ch.size() != 1) return false;
  const char c = ch[0];
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool NoLineStartsWith(std::string_view ch) { return In(kClosing, ch) || In(kSmallKanaAndMarks, ch) || IsBlank(ch); }
// Characters that carry the line; punctuation and blanks alone do not.
bool IsSubstance(std::string_view ch) { return !In(kClosing, ch) && !IsBlank(ch); }

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The cost of breaking between `before` and `after`.
double BreakCost(std::string_view before, std::string_view after) {
  // The blank of the number form is the number's sign position: it stays with the digits.
  const bool numberSign = before == " " && after.size() == 1 && ((after[0] >= '0' && after[0] <= '9') || after[0] == '-');
  if (NoLineStartsWith(after) || In(kOpening, before) || (IsLatin(before) && IsLatin(after)) || numberSign)
    return kAgainstTheRules;
  return In(kPhraseEnd, before) ? 0 : kMidPhrase;
}

struct Cost {
  int lines = 0;
  double badness = 0;
  bool operator<(const Cost& o) const { return lines != o.lines ? lines < o.lines : badness < o.badness; }
};
}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view utf8) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (i + len > utf8.size()) len = 1;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) len = 1;
    }
    out.push_back(utf8.substr(i, len));
    i += len;
  }
  return out;
}

std::vector<std::string_view> WrapLine(std::string_view utf8, LineRoom room,
                                       const std::function<double(std::string_view)>& advance) {
  const std::vector<std::string_view> ch = SplitCharacters(utf8);
  const std::size_t n = ch.size();
  // at[i]: the width of the first i characters; held[i]: how many of them carry a line.
  std::vector<double> at(n + 1, 0);
  std::vector<int> held(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    at[i + 1] = at[i] + advance(ch[i]);
    held[i + 1] = held[i] + (IsSubstance(ch[i]) ? 1 : 0);
  }
  const double squeezable = room.width / room.minSqueeze;
  auto width = [&](std::size_t from, std::size_t to) {
    while (to > from && IsBlank(ch[to - 1])) --to;
    return at[to] - at[from];
  };
  if (n == 0 || width(0, n) <= squeezable) return {utf8};

  // best[i]: the cheapest way to set characters i.. ; next[i]: where its first line ends.
  std::vector<Cost> best(n + 1);
  std::vector<std::size_t> next(n + 1, n);
  for (std::size_t i = n; i-- > 0;) {
    bool found = false;
    // From the longest line down, so that on equal cost the earlier lines are fuller.
    for (std::size_t j = n; j > i; --j) {
      const double w = width(i, j);
      if (w > squeezable && j > i + 1) continue;
      Cost c = best[j];
      c.lines += 1;
      if (j < n) c.badness += BreakCost(ch[j - 1], ch[j]);
      if (w > room.width) c.badness += kSqueezed;
      if (held[j] - held[i] < 2) c.badness += kLoneCharacter;
      if (!found || c < best[i]) {
        best[i] = c;
        next[i] = j;
        found = true;
      }
    }
  }

  std::vector<std::string_view> lines;
  for (std::size_t i = 0; i < n; i = next[i]) {
    std::size_t end = next[i];
    while (end > i && IsBlank(ch[end - 1])) --end;
    const std::size_t from = static_cast<std::size_t>(ch[i].data() - utf8.data());
    const std::size_t to = end > i ? static_cast<std::size_t>(ch[end - 1].data() + ch[end - 1].size() - utf8.data()) : from;
    lines.push_back(utf8.substr(from, to - from));
  }
  return lines;
}

}  // namespace zolga
