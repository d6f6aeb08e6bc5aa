// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "advice/AdviceParts.h"
#include "advice/Forecast.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// One outcome's days as a clause of the forecast: on one day, or between two.
std::string Clause(const OutcomeDays& o, const char* oneDay, const char* someDays) {
  if (o.first == o.last) return FormatPlain(TrC("forecast", oneDay), {o.first});
  return FormatPlain(TrC("forecast", someDays), {o.first, o.last});
}

std::string ForecastLine(const BattleForecast& f) {
  const OutcomeDays& stalemate = f.of(Stalemate);
  std::string clauses;
  const auto add = [&clauses](const std::string& c) {
    // TRANSLATORS: what sets apart the outcomes a battle's forecast holds possible.
    if (!clauses.empty()) clauses += TrC("forecast", "、または");
    clauses += c;
  };
  // TRANSLATORS: clauses of a battle's forecast: the day (%1$d), or the first and the
  // last day (%1$d, %2$d) on which it can happen.
  if (f.of(Conquered).possible)
    add(Clause(f.of(Conquered), NC_("forecast", "%1$d日目に守備側が陥落"),
               NC_("forecast", "%1$d～%2$d日目に守備側が陥落")));
  if (f.of(Routed).possible)
    add(Clause(f.of(Routed), NC_("forecast", "%1$d日目に攻撃側が敗走"),
               NC_("forecast", "%1$d～%2$d日目に攻撃側が敗走")));
  if (f.of(Withdrawn).possible)
    add(Clause(f.of(Withdrawn), NC_("forecast", "%1$d日目に攻撃側が撤退"),
               NC_("forecast", "%1$d～%2$d日目に攻撃側が撤退")));
  // Ten days without a fall end as the game ends them: the attacker withdraws.
  if (clauses.empty() && stalemate.possible) return Tr("どちらも10日のうちには倒れず、戦が長引いて攻撃側が撤退します");
  if (stalemate.possible) add(TrC("forecast", "10日目を終えて攻撃側が撤退"));
  // TRANSLATORS: the battle's forecast: %1$s lists what can happen, and when.
  return FormatPlain(Tr("見通し：%1$s"), {clauses});
}

// The strikes of the day, as they are under the defender's order of the day.
struct DayStrikes {
  int attacker;
  StrikeRange defender;
};
DayStrikes StrikesOf(const GameState& s, Armies armies, int defenderOrder) {
  const BattleStrength k = StrengthOf(s);
  return {std::min(AttackerStrike(k, defenderOrder), armies.attacker), DefenderStrikes(k, defenderOrder)};
}

// The day's line: the day, and both strikes; a computer defender's Defend is told.
std::string DayLine(const GameState& s, int day, int defenderOrder, bool pointedDefend) {
  const DayStrikes k = StrikesOf(s, ArmiesOf(s), defenderOrder);
  if (pointedDefend)
    // TRANSLATORS: what the order "防衛しろ" does, with the halved strikes it gives.
    return FormatPlain(Tr("防衛しろ：守備側が先に攻め、双方の一撃が半減します（攻撃側%1$d　守備側%2$d～%3$d）"),
                  {k.attacker, k.defender.low, k.defender.high});
  if (defenderOrder == Defend)
    // TRANSLATORS: day %1$d of ten; the computer defends: both strikes are halved, its own
    // (%3$d to %4$d) comes first, then the attacker's (%2$d).
    return FormatPlain(Tr("%1$d日目（全10日）　守備側は防衛：双方半減、守備側の一撃%3$d～%4$dが先、攻撃側%2$d"),
                  {day, k.attacker, k.defender.low, k.defender.high});
  // TRANSLATORS: day %1$d of ten; the attacker strikes exactly %2$d a day, the defender
  // between %3$d and %4$d, by the luck of the day.
  return FormatPlain(Tr("%1$d日目（全10日）　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d"),
                {day, k.attacker, k.defender.low, k.defender.high});
}
}  // namespace

std::string InvasionAdvice(const GameState& s, int t) {
  GameState probe = s;
  probe.targetCountry = t;
  const Armies armies = ArmiesOf(probe);
  const BattlePlan plan = PlanOf(probe);
  const int order = ComputerDefenderOrder(probe, armies, 1);
  const DayStrikes k = StrikesOf(probe, armies, Fight);
  // TRANSLATORS: before an invasion of country %1$d: the attacker strikes exactly %2$d a
  // day, the defender between %3$d and %4$d, by the luck of the day.
  std::string strikes = FormatPlain(Tr("%1$d番国へ侵攻すると　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d（毎日、全10日）"),
                               {t + 1, k.attacker, k.defender.low, k.defender.high});
  if (order == Defend) strikes = DayLine(probe, 1, Defend, false);
  return Lines(strikes, ForecastLine(ForecastBattle(probe, armies, 1, plan)));
}

std::string SettlementAdvice(const GameState& s) {
  if (!UserTakesPart(s)) return {};
  const int fallen = s.country(s.targetCountry).king;
  if (isForceLeader(fallen))
    // TRANSLATORS: after a conquest, before OK: the fallen leader %1$s's force loses
    // every country to the attacker.
    return FormatPlain(Tr("ＯＫで%1$sの国はすべて攻撃側のものになります"), {HeroName(s, fallen)});
  // TRANSLATORS: after a conquest, before OK: country %1$d passes to the attacker with no
  // soldiers, ruled by the Nameless General.
  return FormatPlain(Tr("ＯＫで%1$d番国は攻撃側のものになります（兵士0人、国王は無名将軍）"), {s.targetCountry + 1});
}

std::string BattleAdvice(const Game& g) {
  const GameState& s = g.s;
  if (!UserTakesPart(s)) return {};
  const Armies armies = ArmiesOf(s);
  if (s.phase == phase::DefenderOrder) {
    // The user defends: the attacker has fought today; the order pointed at is the one weighed.
    const bool defend = Pointed(g, fraIKUSA) == Defend;
    BattlePlan plan = PlanOf(s, defend ? Defend : Fight);
    plan.attackerOrderedToday = true;
    return Lines(DayLine(s, s.battleDay, defend ? Defend : Fight, defend),
                 ForecastLine(ForecastBattle(s, armies, s.battleDay, plan)));
  }
  const BattlePlan plan = PlanOf(s);
  const int order = plan.computerDefender ? ComputerDefenderOrder(s, armies, s.battleDay) : Fight;
  const std::string second = s.phase == phase::AttackerOrder && Pointed(g, fraIKUSA) == Retreat
                                 ? std::string(Tr("撤退しろ：ここで戦をやめ、残った兵士とともに引き揚げます"))
                                 : ForecastLine(ForecastBattle(s, armies, s.battleDay, plan));
  return Lines(DayLine(s, s.battleDay, order, false), second);
}

}  // namespace zolga
