// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Chronicle.h"

#include <utility>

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

void Chronicle::addIncome(int year, int month, std::string text) {
  if (text.empty()) return;
  latestIncome_ = text;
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

std::string IncomeLine(const Stores& before, const GameState& after) {
  const bool harvest = after.month == kHarvestMonth && before.month == kHarvestMonth - 1;
  const bool tax = after.month == 0 && before.month == kMonthsPerYear - 1;
  if (!harvest && !tax) return {};
  std::string items;
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = after.country(i);
    if (c.owner != after.playerForce) continue;
    const auto k = static_cast<std::size_t>(i);
    const int gain = harvest ? c.food - before.food[k] : c.gold - before.gold[k];
    // TRANSLATORS: what sets apart the countries of the harvest's or the tax's list.
    if (!items.empty()) items += Tr("、");
    // TRANSLATORS: one country of the harvest's or the tax's list: its number (%1$s) and
    // what it gained (%2$s).
    items += Format(Tr("%1$s番国 +%2$s"), {std::to_string(i + 1), std::to_string(gain)});
  }
  if (items.empty()) return {};
  // TRANSLATORS: the chronicle's line for the harvest and for the tax: %1$s is the list of
  // the player's countries with what each gained.
  return Format(harvest ? Tr("収穫で食糧が増えました：%1$s") : Tr("年貢で金が増えました：%1$s"), {items});
}

}  // namespace zolga
