// SPDX-License-Identifier: GPL-3.0-or-later
#include "advice/ForecastDays.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zolga {

namespace {
using Word = std::uint64_t;
constexpr int kBits = 64;

long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The first set bit at or after `from`, or -1.
int Lowest(const Word* row, int words, int from) {
  from = std::max(from, 0);
  for (int w = from / kBits; w < words; ++w) {
    Word m = row[w];
    if (w == from / kBits) m &= ~Word{0} << (from % kBits);
    if (m != 0) return w * kBits + std::countr_zero(m);
  }
  return -1;
}

// The last set bit at or before `to`, or -1.
int Highest(const Word* row, int words, int to) {
  to = std::min(to, words * kBits - 1);
  for (int w = to / kBits; to >= 0 && w >= 0; --w) {
    Word m = row[w];
    if (w == to / kBits && to % kBits != kBits - 1) m &= (Word{1} << (to % kBits + 1)) - 1;
    if (m != 0) return w * kBits + kBits - 1 - std::countl_zero(m);
  }
  return -1;
}

// dst's bit j gains src's bit j - shift; bits that fall outside dst are dropped.
void OrShifted(Word* dst, int dstWords, const Word* src, int srcWords, long long shift) {
  const long long from = std::max(0LL, FloorDiv(shift - 2 * kBits + 1, kBits));
  const long long to = std::min<long long>(dstWords, FloorDiv(shift + kBits * srcWords - 1, kBits) + 1);
  for (long long w = from; w < to; ++w) {
    const long long p = kBits * w - shift;
    const long long q = FloorDiv(p, kBits);
    const int r = static_cast<int>(p - q * kBits);
    const Word low = q >= 0 && q < srcWords ? src[q] : 0;
    const Word high = q + 1 >= 0 && q + 1 < srcWords ? src[q + 1] : 0;
    dst[w] |= r == 0 ? low : (low >> r) | (high << (kBits - r));
  }
}

// What a day fought leaves of the attackers, and what it costs the defenders while they
// stand: the rules' own day against an army too large to fall.
struct Loss {
  int attackers;
  int defenders;
};
Loss DayLoss(const BattleStrength& k, int attackers, int order, int strike) {
  constexpr int kUnbroken = std::numeric_limits<int>::max() / 2;
  const Armies after = FoughtDay(k, {attackers, kUnbroken}, order, strike);
  return {after.attacker, kUnbroken - after.defender};
}

// The smallest count in [low, high + 1) for which `turns` holds, `turns` holding for
// every count from it on (or high + 1 when it never does).
template <class Turns>
int FirstFrom(int low, int high, Turns turns) {
  int end = high + 1;
  while (low < end) {
    const int mid = low + (end - low) / 2;
    if (turns(mid)) {
      end = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

// The rows of one day that fight under one order, and where they go.
struct Part {
  const Word* bits;
  int attackers;
  int order;
  int low, high;  // its first and last bit
};
struct Move {
  std::size_t part;
  int attackers;
  int loss;
};
}  // namespace

bool DayPositions::has(Armies a) const {
  const auto it = std::lower_bound(attackers.begin(), attackers.end(), a.attacker);
  const int bit = a.defender - base;
  if (it == attackers.end() || *it != a.attacker || bit < 0 || bit >= words * kBits) return false;
  const Word* r = row(static_cast<std::size_t>(it - attackers.begin()));
  return (r[bit / kBits] >> (bit % kBits) & 1) != 0;
}

BattleDays::BattleDays(const GameState& s, Armies armies, int day, const BattlePlan& plan)
    : s_(s), plan_(plan), k_(StrengthOf(s)), firstDay_(day) {
  if (day > kLastBattleDay) return;
  days_.push_back(DayPositions{day, armies.defender, 1, {armies.attacker}, {Word{1}}});
  while (std::optional<DayPositions> next = Follow(days_.back())) days_.push_back(std::move(*next));
}

bool BattleDays::Retreats(Armies at, int day) const {
  const bool asks = !(day == firstDay_ && plan_.attackerOrderedToday);
  return asks && plan_.computerAttacker && ComputerAttackerOrder(s_, at) == Retreat;
}

int BattleDays::DefenderOrder(Armies at, int day) const {
  return plan_.computerDefender ? ComputerDefenderOrder(s_, at, day) : plan_.userDefenderOrder;
}

void BattleDays::End(BattleOutcome outcome, int day, Witness w) {
  std::optional<Witness>& e = endings[static_cast<std::size_t>(outcome)][static_cast<std::size_t>(day)];
  if (!e) e = w;
}

std::optional<DayPositions> BattleDays::Follow(const DayPositions& today) {
  const int d = today.day;
  const int words = today.words;
  // A row split between two orders is copied, each copy holding the bits of one: at most
  // two a row, reserved beforehand so that the parts' pointers stay put.
  std::vector<Word> scratch;
  scratch.reserve(2 * today.bits.size());
  std::vector<Part> parts;
  auto addPart = [&](std::size_t i, int order, int low, int high) {
    const Word* r = today.row(i);
    const bool whole = low <= Lowest(r, words, 0) && Highest(r, words, words * kBits - 1) <= high;
    low = Lowest(r, words, low);
    high = Highest(r, words, high);
    if (low < 0 || high < low) return;
    if (whole) {
      parts.push_back({r, today.attackers[i], order, low, high});
      return;
    }
    const std::size_t first = scratch.size();
    scratch.insert(scratch.end(), r, r + words);
    for (int b = 0; b < words * kBits; b += kBits) {
      Word& w = scratch[first + static_cast<std::size_t>(b / kBits)];
      if (b + kBits <= low || b > high) {
        w = 0;
        continue;
      }
      if (low > b) w &= ~Word{0} << (low - b);
      if (high < b + kBits - 1) w &= (Word{1} << (high - b + 1)) - 1;
    }
    parts.push_back({scratch.data() + first, today.attackers[i], order, low, high});
  };
  for (std::size_t i = 0; i < today.attackers.size(); ++i) {
    const int a = today.attackers[i];
    const Word* r = today.row(i);
    const int low = Lowest(r, words, 0);
    int high = Highest(r, words, words * kBits - 1);
    if (low < 0) continue;
    auto at = [&](int bit) { return Armies{a, today.base + bit}; };
    // A larger defending army never makes the computer attacker bolder: it retreats from
    // every count from some count on.
    const int retreatFrom = FirstFrom(low, high, [&](int bit) { return Retreats(at(bit), d); });
    const int firstRetreat = Lowest(r, words, retreatFrom);
    if (firstRetreat >= 0) End(Withdrawn, d, {at(firstRetreat), false});
    high = retreatFrom - 1;
    if (high < low) continue;
    if (!plan_.computerDefender) {
      addPart(i, plan_.userDefenderOrder, low, high);
      continue;
    }
    // Nor the computer defender more careful: it defends below some count and fights from it.
    const int fightFrom = FirstFrom(low, high, [&](int bit) { return DefenderOrder(at(bit), d) != Defend; });
    addPart(i, Defend, low, fightFrom - 1);
    addPart(i, DefenderOrder(at(fightFrom), d), fightFrom, high);
  }

  std::vector<Move> moves;
  int nextLow = std::numeric_limits<int>::max(), nextHigh = std::numeric_limits<int>::min();
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Part& part = parts[p];
    const StrikeRange range = DefenderStrikes(k_, part.order);
    const int lowest = today.base + part.low, highest = today.base + part.high;
    for (int strike = range.low; strike <= range.high; ++strike) {
      const Witness w{{part.attackers, lowest}, true, part.order, strike};
      const Loss l = DayLoss(k_, part.attackers, part.order, strike);
      if (l.attackers == 0) {
        End(Routed, d, w);
        continue;
      }
      if (lowest <= l.defenders) End(Conquered, d, w);
      if (highest <= l.defenders) continue;
      if (d == kLastBattleDay) {
        End(Stalemate, d, {{part.attackers, highest}, true, part.order, strike});
        continue;
      }
      const int fallen = l.defenders + 1 - today.base;  // the first bit that stands
      const int survivor = fallen <= part.low ? part.low : Lowest(part.bits, words, fallen);
      nextLow = std::min(nextLow, today.base + survivor - l.defenders);
      nextHigh = std::max(nextHigh, highest - l.defenders);
      moves.push_back({p, l.attackers, l.defenders});
    }
  }
  if (moves.empty()) return std::nullopt;

  DayPositions next;
  next.day = d + 1;
  next.base = nextLow;
  next.words = (nextHigh - nextLow) / kBits + 1;
  // The rows of the next day by attackers, over the span the moves reach.
  const auto [fewest, most] = std::minmax_element(moves.begin(), moves.end(),
                                                  [](const Move& x, const Move& y) { return x.attackers < y.attackers; });
  const int first = fewest->attackers;
  std::vector<int> rowOf(static_cast<std::size_t>(most->attackers - first) + 1, -1);
  for (const Move& m : moves) rowOf[static_cast<std::size_t>(m.attackers - first)] = 0;
  for (std::size_t a = 0; a < rowOf.size(); ++a) {
    if (rowOf[a] < 0) continue;
    rowOf[a] = static_cast<int>(next.attackers.size());
    next.attackers.push_back(first + static_cast<int>(a));
  }
  next.bits.assign(next.attackers.size() * static_cast<std::size_t>(next.words), 0);
  for (const Move& m : moves) {
    const std::size_t row = static_cast<std::size_t>(rowOf[static_cast<std::size_t>(m.attackers - first)]);
    const long long shift = static_cast<long long>(today.base) - m.loss - next.base;
    OrShifted(next.bits.data() + row * static_cast<std::size_t>(next.words), next.words, parts[m.part].bits, words,
              shift);
  }
  return next;
}

std::optional<std::vector<double>> BattleDays::DrawsTo(const Witness& e, int day) const {
  std::vector<double> draws;
  if (e.fought) draws.push_back(DrawFor(k_, e.order, e.strike));
  Armies at = e.at;
  for (int d = day - 1; d >= firstDay_; --d) {
    // Some position of the day before led here: the one found first will do.
    const DayPositions& before = days_[static_cast<std::size_t>(d - firstDay_)];
    bool found = false;
    for (const int order : {static_cast<int>(Fight), static_cast<int>(Defend), plan_.userDefenderOrder}) {
      const StrikeRange range = DefenderStrikes(k_, order);
      for (int strike = range.low; strike <= range.high && !found; ++strike) {
        const Loss l = DayLoss(k_, at.attacker + strike, order, strike);
        const Armies from{at.attacker + strike, at.defender + l.defenders};
        if (l.attackers != at.attacker || !before.has(from) || Retreats(from, d) || DefenderOrder(from, d) != order)
          continue;
        draws.insert(draws.begin(), DrawFor(k_, order, strike));
        at = from;
        found = true;
      }
      if (found) break;
    }
    if (!found) return std::nullopt;
  }
  return draws;
}

}  // namespace zolga
