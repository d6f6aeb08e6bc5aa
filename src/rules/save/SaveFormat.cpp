// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SaveFormat.h"

#include <array>
#include <cstdint>
#include <limits>

#include "model/GameState.h"
#include "model/Invariants.h"
#include "model/NumberText.h"

namespace zolga {

namespace {
// Turns a game state into slot text and back. WriteSave emits the fields in a fixed order;
// ParseSave takes them off in that order into a plain holder, lays them over a copy of the state,
// and replaces the caller's state only once that copy passes its checks. The order in WriteSave,
// Read and Apply must stay the same, since the text carries no field names.
constexpr std::size_t kCountryFields = 9;

// A year the calendar can still turn over without leaving the 32-bit range.
constexpr long long kLastYear = std::numeric_limits<std::int32_t>::max() - 1;

std::string Line(std::initializer_list<long long> fields) {
  std::string line;
  for (long long v : fields) {
    if (!line.empty()) line += ',';
    line += Num(v);
  }
  return line + kCRLF;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Takes whole numbers off the text one field at a time.
class FieldReader {
 public:
  // Holds a view only, so the text must outlive the reader.
  explicit FieldReader(std::string_view text) : t_(text) {}

  // The next field, when it is a whole number that fits the width [lo, hi].
  bool next(long long lo, long long hi, long long& out) {
    while (pos_ < t_.size() && (IsBlank(t_[pos_]) || IsLineEnd(t_[pos_]))) ++pos_;
    bool negative = false;
    // A sign with no digit after it is caught below, where no digit has moved the position.
    if (pos_ < t_.size() && (t_[pos_] == '-' || t_[pos_] == '+')) negative = t_[pos_++] == '-';
    const std::size_t digitsFrom = pos_;
    long long v = 0;
    bool tooWide = false;
    while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') {
      // Tested before multiplying, since signed overflow is undefined: at most 922337203685477579
      // may still be multiplied by 10 and have a 9 added.
      if (v > (std::numeric_limits<long long>::max() - 9) / 10) tooWide = true;
      if (!tooWide) v = v * 10 + (t_[pos_] - '0');
      ++pos_;
    }
    // An empty field, as between two commas, fails here too.
    if (pos_ == digitsFrom || tooWide) return false;
    if (negative) v = -v;
    if (v < lo || v > hi) return false;
    // A field ends in blanks and then a comma, a line end or the end of the text.
    while (pos_ < t_.size() && IsBlank(t_[pos_])) ++pos_;
    if (pos_ < t_.size()) {
      // The comma is consumed, while a line end is left for the next call to skip. "1 2" is
      // refused, because after the blank comes neither.
      if (t_[pos_] == ',') {
        ++pos_;
      } else if (!IsLineEnd(t_[pos_])) {
        return false;
      }
    }
    out = v;
    return true;
  }

 private:
  std::string_view t_;
  std::size_t pos_ = 0;
};

constexpr long long kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr long long kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr long long kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr long long kMax32 = std::numeric_limits<std::int32_t>::max();

// Fields stay 64 bits wide here; Read has checked each range before Apply narrows them.
struct Saved {
  long long playerForce, year, month, currentCountry, aiLevel;
  std::array<std::array<long long, kCountryFields>, kCountries> countries;
  std::array<long long, kSavedHeroes> experience;
};

bool Read(std::string_view text, Saved& out) {
  FieldReader r(text);
  // Once a field fails, the && chain stops all further reading.
  bool ok = r.next(kMin32, kMax32, out.playerForce) && r.next(kMin32, kMax32, out.year) &&
            r.next(kMin32, kMax32, out.month) && r.next(kMin32, kMax32, out.currentCountry) &&
            r.next(kMin16, kMax16, out.aiLevel);
  for (auto& country : out.countries)
    for (long long& field : country) ok = ok && r.next(kMin32, kMax32, field);
  for (long long& e : out.experience) ok = ok && r.next(kMin16, kMax16, e);
  return ok;
}

void Apply(const Saved& in, GameState& s) {
  s.playerForce = static_cast<int>(in.playerForce);
  s.year = static_cast<int>(in.year);
  s.month = static_cast<int>(in.month);
  s.currentCountry = static_cast<int>(in.currentCountry);
  s.aiLevel = static_cast<std::int16_t>(in.aiLevel);
  for (int i = 0; i < kCountries; ++i) {
    // The indices follow the order in which WriteSave lists a country's fields.
    const auto& f = in.countries[static_cast<std::size_t>(i)];
    Country& c = s.country(i);
    c.owner = static_cast<int>(f[0]);
    c.gold = static_cast<int>(f[1]);
    c.food = static_cast<int>(f[2]);
    c.development = static_cast<int>(f[3]);
    c.publicOrder = static_cast<int>(f[4]);
    c.soldiers = static_cast<int>(f[5]);
    c.training = static_cast<int>(f[6]);
    c.king = static_cast<int>(f[7]);
    c.truceMonths = static_cast<std::int32_t>(f[8]);
  }
  // Heroes from slot 19 on are not in the file and keep what the state already had.
  for (int h = 0; h < kSavedHeroes; ++h)
    s.hero(h).experience = static_cast<std::int16_t>(in.experience[static_cast<std::size_t>(h)]);
}
}  // namespace

std::string WriteSave(const GameState& s) {
  std::string out = Line({s.playerForce, s.year, s.month, s.currentCountry, s.aiLevel});
  for (const Country& c : s.countries)
    out += Line({c.owner, c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training, c.king, c.truceMonths});
  // These lines end in a blank before the line end, so Line() cannot build them.
  for (int h = 0; h < kSavedHeroes; ++h) out += Num(s.hero(h).experience) + " " + kCRLF;
  return out;
}

bool ParseSave(std::string_view text, GameState& s) {
  Saved in{};
  if (!Read(text, in)) return false;
  // Check the file as the state it would make, and keep the old one unless it is playable.
  GameState loaded = s;
  Apply(in, loaded);
  // Year 2147483647 is refused, because adding one would overflow 32 bits; 2147483646 still
  // passes.
  if (!CheckInvariants(loaded).empty() || loaded.year > kLastYear) return false;
  s = std::move(loaded);
  return true;
}

}  // namespace zolga
