// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/HistorySpeech.h"

#include "base/History.h"
#include "model/Calendar.h"
#include "model/GameState.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
constexpr int kSpanMonths = 12;

int MonthIndex(const HistoryMonth& m) { return m.year * kMonthsPerYear + m.month; }

// The oldest month held within the span of the newest.
const HistoryMonth& SpanStart(const History& h) {
  const auto& months = h.months();
  const int newest = MonthIndex(months.back());
  for (const HistoryMonth& m : months)
    if (MonthIndex(m) >= newest - kSpanMonths) return m;
  return months.back();
}

long long Whole(std::int64_t v) { return static_cast<long long>(v); }

// A change with its sign: "+2", "-500", "+0".
std::string Change(long long from, long long to) {
  const long long d = to - from;
  return (d >= 0 ? "+" : "") + FormatPlain("%1$d", {d});
}
}  // namespace

int HistorySpan(const History& h) {
  if (h.months().empty()) return 0;
  return MonthIndex(h.months().back()) - MonthIndex(SpanStart(h));
}

std::string DescribeHistory(const History& h, const GameState& s) {
  // TRANSLATORS: the standings' chart for a screen reader, before any month is recorded.
  if (h.months().empty()) return TrC("speech", "まだ記録がありません");
  const HistoryMonth& last = h.months().back();
  const HistoryMonth& first = SpanStart(h);
  const int span = HistorySpan(h);
  const std::string date = CalendarText(last.year, last.month);
  // TRANSLATORS: what separates the sentences of the chart's words for a screen reader.
  const char* stop = TrC("speech", "。");
  std::string words =
      span == 0 ? FormatPlain(TrC("speech", "%1$s現在"), {date})
                // TRANSLATORS: the head of the chart's words: the newest month (%1$s, a date)
                // and how many months back each change is counted from.
                : FormatPlain(TrNC("speech", "%1$s現在、%2$dケ月間の増減", "%1$s現在、%2$dケ月間の増減",
                                   static_cast<unsigned long>(span)),
                              {date, span});
  for (int f = 0; f < kForces; ++f) {
    const ForceTotals& now = last.forces[static_cast<std::size_t>(f)];
    const ForceTotals& then = first.forces[static_cast<std::size_t>(f)];
    const std::string leader = HeroName(s, f + 1);
    words += stop;
    if (span == 0) {
      // TRANSLATORS: a force's figures on the chart for a screen reader: its leader, the
      // countries it holds, its soldiers, gold and food.
      words += FormatPlain(TrC("speech", "%1$sの勢力：国%2$d、兵士%3$d、金%4$d、食糧%5$d"),
                           {leader, now.countries, Whole(now.soldiers), Whole(now.gold), Whole(now.food)});
    } else {
      // TRANSLATORS: as above, each figure followed by its change over the months told
      // first, with its sign ("+2", "-500").
      words += FormatPlain(
          TrC("speech", "%1$sの勢力：国%2$d（%3$s）、兵士%4$d（%5$s）、金%6$d（%7$s）、食糧%8$d（%9$s）"),
          {leader, now.countries, Change(then.countries, now.countries), Whole(now.soldiers),
           Change(then.soldiers, now.soldiers), Whole(now.gold), Change(then.gold, now.gold), Whole(now.food),
           Change(then.food, now.food)});
    }
  }
  return words;
}

}  // namespace zolga
