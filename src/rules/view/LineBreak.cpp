// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LineBreak.h"

#include <array>
#include <cstddef>
#include <utility>

namespace zolga {

namespace {
// Each set is a run of whole UTF-8 characters, so finding one character in it can only
// match that same character.
constexpr std::string_view kClosing = "、。，．・：；？！」』）】〕〉》］｝＞〗〙’”…‥―),.!?:;]}>%％»›";
constexpr std::string_view kSmallKanaAndMarks = "ーゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::string_view kOpening = "「『（【〔〈《［｛＜〖〘‘“„‚([{<«‹";
constexpr std::string_view kPhraseEnd = "、。，．！？」』）】!?　";
constexpr std::string_view kBlanks = " 　";
// Blanks that join: French sets one before ; : ! ? » and after «, and between a
// number's groups of digits.
constexpr std::string_view kJoiningBlanks = "\u00A0\u202F\u2060";
// Marks that join the letters or digits on both sides: a word's apostrophe (l'armée,
// l’armée) and a number's group mark (1,000 1.000 1'000).
constexpr std::string_view kInsideWord = "'’";
constexpr std::string_view kInsideNumber = ",.'’\u00A0\u202F";
// A range's dash binds the figures on both sides (65～74, 132–151); an arrow binds the
// figure it leads to (30% → 40%).
constexpr std::string_view kRanges = "～〜–";
constexpr std::string_view kArrow = "→";
// Quote marks cling to the word they open or close, whichever side it lies: German
// closes with “, which English opens with.
constexpr std::string_view kQuotes = "“”‘’„‚«»‹›\"";
// Doubled marks that are one sign: the Chinese dash —— and ellipsis …….
constexpr std::string_view kDoubled = "—…";

// What a break costs: lines come first, then these. Without a dictionary the phrases are
// told by the kind of character: a phrase ends with its kana ending or particle, so a
// break after hiragana before another kind is a phrase's end; one inside a run of
// katakana splits a name, one inside kanji a compound.
constexpr double kAgainstTheRules = 1000;
constexpr double kLoneCharacter = 100;
constexpr double kInsideKatakana = 3;
constexpr double kInsideKanji = 2;
constexpr double kBeforeAnEnding = 2;  // between a word and its kana ending or particle
constexpr double kInsideKana = 1.5;
constexpr double kMidPhrase = 1;
constexpr double kAfterNo = 0.75;  // の binds two nouns into one phrase more often than it ends one
constexpr double kPhraseBoundary = 0.25;
constexpr double kSqueezed = 0.25;

// Latin stands for every letter or digit of a script written in words: the accented Latin
// of German and French, and Hangul, whose words Korean sets between blanks.
enum class Kind { Hiragana, Katakana, Kanji, Latin, Other };

char32_t CodePoint(std::string_view ch) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
  switch (ch.size()) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return ch.empty() ? 0 : b(0);
  }
}

Kind KindOf(std::string_view ch) {
  const char32_t c = CodePoint(ch);
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC) return Kind::Katakana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005) return Kind::Kanji;
  const bool ascii = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool wide = (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
  const bool accented = c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
  const bool hangul = (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
  return ascii || wide || accented || hangul ? Kind::Latin : Kind::Other;
}

bool In(std::string_view set, std::string_view ch) { return !ch.empty() && set.find(ch) != std::string_view::npos; }
bool IsBlank(std::string_view ch) { return In(kBlanks, ch); }
bool IsDigitOrSign(std::string_view ch) { return ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || ch[0] == '-'); }
bool NoLineStartsWith(std::string_view ch) { return In(kClosing, ch) || In(kSmallKanaAndMarks, ch) || IsBlank(ch); }
// Characters that carry the line; punctuation and blanks alone do not.
bool IsSubstance(std::string_view ch) { return !In(kClosing, ch) && !IsBlank(ch); }

bool IsDigit(std::string_view ch) {
  const char32_t c = CodePoint(ch);
  return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
}

// The counters and units that stay on the line of the number before them.
// Japanese first, then the Chinese ones the Japanese list lacks.
constexpr std::array<std::string_view, 20> kCounters = {"人", "％", "%", "日", "ケ月", "ヶ月", "番国", "年", "月", "个",
                                                        "個", "国", "國", "名", "位", "天", "次", "回", "倍", "号"};

// together[j]: a break before character j would part what must stay on one line: the
// characters of a number or of a word in Latin letters (a minus sign counts as the
// number's), a number and the counter after it, or the characters of that counter.
std::vector<bool> HeldTogether(const std::vector<std::string_view>& ch, std::string_view utf8) {
  const std::size_t n = ch.size();
  std::vector<bool> together(n + 1, false);
  for (std::size_t j = 1; j < n; ++j) {
    const std::string_view before = ch[j - 1], after = ch[j];
    const bool word = KindOf(before) == Kind::Latin && KindOf(after) == Kind::Latin;
    // A hyphen stays with the word before it; the line may break after it.
    const bool hyphen = after == "-" && KindOf(before) == Kind::Latin;
    const bool doubled = before == after && In(kDoubled, before);
    const bool quoted = (In(kQuotes, before) && KindOf(after) == Kind::Latin) ||
                        (In(kQuotes, after) && KindOf(before) == Kind::Latin);
    const bool range = (In(kRanges, after) && IsDigit(before)) || (In(kRanges, before) && IsDigit(after));
    const bool arrow = before == kArrow || (IsBlank(before) && j >= 2 && ch[j - 2] == kArrow);
    if (word || hyphen || doubled || quoted || range || arrow || (before == "-" && IsDigit(after)) ||
        In(kJoiningBlanks, before) || In(kJoiningBlanks, after))
      together[j] = true;
    // A mark inside a word or a number joins both its neighbours.
    if (j + 1 < n && ((In(kInsideWord, after) && KindOf(before) == Kind::Latin && KindOf(ch[j + 1]) == Kind::Latin) ||
                      (In(kInsideNumber, after) && IsDigit(before) && IsDigit(ch[j + 1]))))
      together[j] = together[j + 1] = true;
    if (!IsDigit(before)) continue;
    const std::string_view rest = utf8.substr(static_cast<std::size_t>(after.data() - utf8.data()));
    for (std::string_view counter : kCounters) {
      if (rest.substr(0, counter.size()) != counter) continue;
      const std::size_t length = SplitCharacters(counter).size();
      for (std::size_t k = 0; k < length && j + k < n; ++k) together[j + k] = true;
    }
  }
  return together;
}

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The cost of breaking before character j.
double BreakCost(const std::vector<std::string_view>& ch, std::size_t j) {
  const std::string_view before = ch[j - 1], after = ch[j];
  const Kind b = KindOf(before), a = KindOf(after);
  if (NoLineStartsWith(after) || In(kOpening, before)) return kAgainstTheRules;
  // « mot » keeps its blanks: none after an opening mark ends a line.
  if (IsBlank(before) && j >= 2 && In(kOpening, ch[j - 2])) return kAgainstTheRules;
  if (before == " " && IsDigitOrSign(after)) {
    // The blank of the number form is the number's sign position: it stays with the
    // digits, and they with the word they count unless a phrase ends before the blank.
    return j >= 2 && KindOf(ch[j - 2]) == Kind::Hiragana ? kPhraseBoundary : kAgainstTheRules;
  }
  if (In(kPhraseEnd, before)) return 0;
  if (before == " " || In(kOpening, after)) return kPhraseBoundary;
  if (b == Kind::Hiragana) return a == Kind::Hiragana ? kInsideKana : before == "の" ? kAfterNo : kPhraseBoundary;
  if (b == a && b == Kind::Katakana) return kInsideKatakana;
  if (b == a && b == Kind::Kanji) return kInsideKanji;
  if (a == Kind::Hiragana) return kBeforeAnEnding;
  return kMidPhrase;
}

// A number or a word parted over two lines is worse than any number of lines: it happens
// only where one is wider than a whole line.
struct Cost {
  int parted = 0;
  int lines = 0;
  double badness = 0;
  bool operator<(const Cost& o) const {
    if (parted != o.parted) return parted < o.parted;
    return lines != o.lines ? lines < o.lines : badness < o.badness;
  }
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

  const std::vector<bool> together = HeldTogether(ch, utf8);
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
      if (j < n) {
        c.badness += BreakCost(ch, j);
        if (together[j]) c.parted += 1;
      }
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
    const std::size_t to =
        end > i ? static_cast<std::size_t>(ch[end - 1].data() + ch[end - 1].size() - utf8.data()) : from;
    lines.push_back(utf8.substr(from, to - from));
  }
  return lines;
}

}  // namespace zolga
