// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Chronicle.h"

#include <utility>
#include <vector>

#include "model/Calendar.h"
#include "model/GameState.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

void Chronicle::add(int year, int month, std::string text) {
  if (text.empty()) return;
  if (!entries_.empty()) {
    const ChronicleEntry& last = entries_.back();
    if (last.year == year && last.month == month && last.text == text) return;
  }
  entries_.push_back(ChronicleEntry{year, month, std::move(text)});
  ++added_;
  if (entries_.size() > kKept) entries_.pop_front();
}

void Chronicle::addIncome(int year, int month, std::string text, std::string summary) {
  if (text.empty()) return;
  latestIncome_ = std::move(summary);
  ++incomes_;
  add(year, month, std::move(text));
}

void Chronicle::clear() {
  entries_.clear();
  added_ = 0;
  latestIncome_.clear();
  incomes_ = 0;
  add(0, 0, runNote_);
}

void Chronicle::setRunNote(std::string text) {
  runNote_ = std::move(text);
  add(0, 0, runNote_);
}

std::string ChronicleDate(const ChronicleEntry& e) {
  if (e.year <= 0) return {};
  return CalendarText(e.year, e.month);
}

Stores TakeStores(const GameState& s) {
  Stores st;
  st.month = s.month;
  for (int i = 0; i < kCountries; ++i) {
    st.gold[static_cast<std::size_t>(i)] = s.country(i).gold;
    st.food[static_cast<std::size_t>(i)] = s.country(i).food;
  }
  return st;
}

namespace {
struct Income {
  bool harvest = false;
  bool tax = false;
  std::vector<std::pair<int, int>> gains;  // the player's countries and what each gained
};

Income IncomeOf(const Stores& before, const GameState& after) {
  Income in;
  in.harvest = after.month == kHarvestMonth && before.month == kHarvestMonth - 1;
  in.tax = after.month == 0 && before.month == kMonthsPerYear - 1;
  if (!in.harvest && !in.tax) return in;
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = after.country(i);
    if (c.owner != after.playerForce) continue;
    const auto k = static_cast<std::size_t>(i);
    in.gains.emplace_back(i, in.harvest ? c.food - before.food[k] : c.gold - before.gold[k]);
  }
  return in;
}
}  // namespace

std::string IncomeLine(const Stores& before, const GameState& after) {
  const Income in = IncomeOf(before, after);
  if (in.gains.empty()) return {};
  std::string items;
  for (const auto& [country, gain] : in.gains) {
    // TRANSLATORS: what sets apart the countries of the harvest's or the tax's list.
    if (!items.empty()) items += Tr("、");
    // TRANSLATORS: one country of the harvest's or the tax's list: its number (%1$s) and
    // what it gained (%2$s).
    items += Format(Tr("%1$s番国＋%2$s"), {std::to_string(country + 1), std::to_string(gain)});
  }
  // TRANSLATORS: the chronicle's line for the harvest and for the tax: %1$s is the list of
  // the player's countries with what each gained.
  return Format(in.harvest ? Tr("収穫で食糧が増えました：%1$s") : Tr("年貢で金が増えました：%1$s"), {items});
}

std::string IncomeSummary(const Stores& before, const GameState& after) {
  const Income in = IncomeOf(before, after);
  if (in.gains.empty()) return {};
  long long sum = 0;
  for (const auto& gain : in.gains) sum += gain.second;
  const unsigned long n = in.gains.size();
  const std::string count = std::to_string(n), total = std::to_string(sum);
  // TRANSLATORS: the strip's line for the harvest and for the tax: the player's %1$s
  // countries gained %2$s food (or gold) in all; F2 opens the chronicle, which lists each.
  return Format(in.harvest ? TrN("収穫で食糧が増えました：%1$sか国で計＋%2$s（国ごとの内訳はF2）",
                                 "収穫で食糧が増えました：%1$sか国で計＋%2$s（国ごとの内訳はF2）", n)
                           : TrN("年貢で金が増えました：%1$sか国で計＋%2$s（国ごとの内訳はF2）",
                                 "年貢で金が増えました：%1$sか国で計＋%2$s（国ごとの内訳はF2）", n),
                {count, total});
}

}  // namespace zolga
