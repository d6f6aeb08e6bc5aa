// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SlotSummary.h"

#include <ctime>

#include "model/Calendar.h"
#include "model/GameState.h"
#include "save/SaveFormat.h"
#include "save/SlotFiles.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string LocalTime(long long secondsSince1970) {
  const auto t = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  // TRANSLATORS: when a slot was written: year, month, day, hour and minute.
  return Format(Tr("%1$s年%2$s月%3$s日 %4$s:%5$s"),
                {std::to_string(local.tm_year + 1900), TwoDigits(local.tm_mon + 1), TwoDigits(local.tm_mday),
                 TwoDigits(local.tm_hour), TwoDigits(local.tm_min)});
}
}  // namespace

SlotSummary ReadSlotSummary(const std::string& path) {
  SlotSummary out;
  const SlotFile file = ReadSlot(path);
  if (file.state == SlotFile::State::Missing) return out;
  out.kind = SlotSummary::Kind::Damaged;
  GameState s;
  if (file.state != SlotFile::State::Read || !ParseSave(file.text, s)) return out;
  out.kind = SlotSummary::Kind::Saved;
  out.year = s.year;
  out.month = s.month;
  out.country = s.currentCountry;
  // Names are not saved: the force's leader is always the same hero of the roster.
  out.leader = std::string(HeroRoster[static_cast<std::size_t>(s.playerForce + 1)].name);
  for (const Country& c : s.countries) out.countries += c.owner == s.playerForce ? 1 : 0;
  out.written = file.written;
  return out;
}

std::string SlotTooltip(const SlotSummary& s) {
  switch (s.kind) {
    case SlotSummary::Kind::Empty: return Tr("空き");
    case SlotSummary::Kind::Damaged: return Tr("このファイルは読み込めません");
    case SlotSummary::Kind::Saved: break;
  }
  // TRANSLATORS: a slot's hint: the leader (%1$s) of the player's force and how many
  // countries it holds (%2$s).
  const char* force = TrN("%1$sの勢力　%2$sか国", "%1$sの勢力　%2$sか国", static_cast<unsigned long>(s.countries));
  // TRANSLATORS: a slot's hint: when the slot was written.
  const char* written = Tr("記録　%1$s");
  return CalendarText(s.year, s.month) + "\n" +
         Format(force, {TrC("hero", s.leader.c_str()), std::to_string(s.countries)}) + "\n" +
         Format(written, {LocalTime(s.written)});
}

}  // namespace zolga
