// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast against the plainest way of making it: every position of every day, one
// by one, each draw's strike tried on each. Both must tell the same days for the same
// outcomes, from ordinary battles to the largest strikes and armies the game allows.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "advice/Forecast.h"
#include "rules/battle/BattleSetup.h"

namespace zolga {
namespace {

using DaySet = std::array<std::array<bool, kLastBattleDay + 1>, 4>;  // by outcome and day

// Works forward a day at a time over the set of distinct army pairs that can stand at that day's
// start. A pair that ends is marked in the table, and one that fights on goes into the next day's
// set. Different strikes leading to the same pair merge there, so the work grows with the number
// of positions, not with the number of draw sequences.
DaySet ReferenceDays(const GameState& s, Armies armies, int firstDay, const BattlePlan& plan) {
  DaySet ends{};
  const BattleStrength k = StrengthOf(s);
  std::set<std::pair<int, int>> today{{armies.attacker, armies.defender}};
  for (int d = firstDay; d <= kLastBattleDay && !today.empty(); ++d) {
    std::set<std::pair<int, int>> next;
    for (const auto& [attackers, defenders] : today) {
      const Armies now{attackers, defenders};
      // An attacker whose order for the first day is already given cannot withdraw on that day;
      // from the next day on he is asked again.
      const bool asks = !(d == firstDay && plan.attackerOrderedToday);
      if (asks && plan.computerAttacker && ComputerAttackerOrder(s, now) == Retreat) {
        ends[Withdrawn][static_cast<std::size_t>(d)] = true;
        continue;
      }
      // The computer's order is worked out afresh for each position and day, while a defending
      // user keeps one order for the whole battle.
      const int order = plan.computerDefender ? ComputerDefenderOrder(s, now, d) : plan.userDefenderOrder;
      const StrikeRange range = DefenderStrikes(k, order);
      // Both ends of the range are tried, as the largest and smallest strikes decide the earliest
      // and latest days.
      for (int strike = range.low; strike <= range.high; ++strike) {
        const Armies after = FoughtDay(k, now, order, strike);
        // The order of the tests matters: an attacker left with 0 soldiers counts as routed even
        // if the defender has 0 too, and a stalemate needs soldiers on both sides after the last
        // day. Withdrawn can serve as the mark for fighting on because real withdrawals were
        // recorded before the strikes.
        const BattleOutcome end = after.attacker == 0   ? Routed
                                  : after.defender == 0 ? Conquered
                                  : d == kLastBattleDay ? Stalemate
                                                        : Withdrawn;  // not an end: fought on
        if (end == Withdrawn) {
          next.insert({after.attacker, after.defender});
        } else {
          ends[static_cast<std::size_t>(end)][static_cast<std::size_t>(d)] = true;
        }
      }
    }
    today = std::move(next);
  }
  return ends;
}

// The random test casts 0 to 3 to this type, so its range must follow when a role is added or
// removed.
enum class Role { Attacker, DefenderFighting, DefenderDefending, Onlooker };

// Rows fill the fields by position, so a field added or moved shifts the figures in the table
// below. The last two may be left out: a row ending in 9999, 5 starts on day 5 with the attacker's
// order still to come.
struct Battle {
  const char* what;
  Role role;
  int aiLevel;
  int kingA;  // 1 to 4 lead a force
  // Training goes to the attacker's country; Place gives the defender's 0.
  int combatA, experienceA, combatD, experienceD, training;
  int soldiersA, soldiersD;
  int day = 1;
  bool attackerOrderedToday = false;
};

// The largest value of a 16-bit signed integer, the type Place casts experience to.
constexpr int kMax = 32767;

const Battle kBattles[] = {
    {"attacker's strike far above its soldiers, weak defender", Role::Onlooker, 1, 5, 100, kMax, 0, 0, 0, 1000, 9999},
    {"the same, the user attacking", Role::Attacker, 1, 5, 100, kMax, 0, 0, 0, 1000, 9999},
    {"the same, the user defending", Role::DefenderDefending, 1, 5, 100, kMax, 0, 0, 0, 1000, 9999},
    {"the same against a fighting user", Role::DefenderFighting, 1, 5, 100, kMax, 0, 0, 0, 400, 9999},
    {"strike above soldiers, small attacker", Role::Attacker, 0, 5, 100, kMax, 0, 0, 0, 200, 9999},
    {"strike above soldiers, trained", Role::Onlooker, 2, 5, 100, kMax, 0, 0, 100, 3000, 9999},
    {"both at their strongest", Role::Onlooker, 1, 5, 100, kMax, 100, kMax, 100, 9999, 9999},
    {"both at their weakest", Role::Onlooker, 1, 5, 0, 0, 0, 0, 0, 9999, 9999},
    {"no strike at all, the user defending", Role::DefenderDefending, 0, 5, 0, 0, 0, 0, 0, 1, 1},
    {"one soldier each", Role::Onlooker, 1, 5, 50, 0, 50, 0, 0, 1, 1},
    {"no defenders", Role::Attacker, 1, 5, 50, 0, 50, 0, 0, 100, 0},
    {"no attackers", Role::Attacker, 1, 5, 50, 0, 50, 0, 0, 0, 100},
    {"a leader at the top level, outnumbering", Role::Onlooker, 2, 2, 100, kMax, 0, 0, 0, 1499, 1000},
    {"a general at the top level, just outnumbering", Role::DefenderFighting, 2, 7, 80, 5000, 10, 0, 20, 1501, 1500},
    {"a bold army at the top level", Role::Onlooker, 2, 2, 30, 300, 30, 300, 10, 1500, 9999},
    {"even armies at the lower levels", Role::DefenderFighting, 0, 5, 40, 100, 40, 100, 0, 900, 900},
    {"a strong defender", Role::Onlooker, 1, 5, 0, 0, 100, kMax, 0, 9999, 5000},
    {"a hundred a day falls on the tenth day exactly", Role::Attacker, 1, 5, 60, 0, 0, 0, 40, 5000, 1000},
    {"a hundred a day, one defender fewer", Role::Attacker, 1, 5, 60, 0, 0, 0, 40, 5000, 999},
    {"routed by the defender's last strike", Role::Attacker, 1, 5, 0, 0, 20, 0, 0, 60, 9000},
    {"from the fifth day", Role::Onlooker, 1, 5, 100, kMax, 0, 0, 0, 1000, 9999, 5},
    {"on the last day", Role::Attacker, 1, 5, 100, kMax, 0, 0, 0, 1000, 9999, 10},
    {"the attacker has fought today", Role::DefenderDefending, 1, 5, 100, 2000, 0, 0, 5, 150, 9999, 3, true},
};

// The same game is reused for battle after battle, so whatever a battle varies has to be written
// here each time.
void Place(test::TestGame& t, const Battle& b) {
  GameState& s = t.g.s;
  test::SetUpWorld(t.g, 1, 0);
  s.aiLevel = static_cast<std::int16_t>(b.aiLevel);
  const bool userDefends = b.role == Role::DefenderFighting || b.role == Role::DefenderDefending;
  // Must differ from each kingA in use (1 to 8), or the defender's figures would overwrite the
  // attacker's.
  constexpr int kKingD = 9;
  // Owner 0 is the user; 1 and 2 are computer forces. An onlooker therefore leaves both sides to
  // the computer.
  test::SetUpSides(s, {3, b.role == Role::Attacker ? 0 : 1, b.kingA, b.soldiersA, b.training},
                   {4, userDefends ? 0 : 2, kKingD, b.soldiersD, 0});
  s.country(19).owner = 0;
  s.hero(b.kingA).combat = b.combatA;
  s.hero(b.kingA).experience = static_cast<std::int16_t>(b.experienceA);
  s.hero(kKingD).combat = b.combatD;
  s.hero(kKingD).experience = static_cast<std::int16_t>(b.experienceD);
}

// Needs the state Place has set up, since the plan is made from it.
BattlePlan PlanFor(const GameState& s, const Battle& b) {
  BattlePlan plan = PlanOf(s, b.role == Role::DefenderDefending ? Defend : Fight);
  plan.attackerOrderedToday = b.attackerOrderedToday;
  return plan;
}

// The forecast's first and last days against the reference's days.
void ExpectSameDays(const BattleForecast& f, const DaySet& days) {
  for (const BattleOutcome o : {Withdrawn, Routed, Conquered, Stalemate}) {
    OutcomeDays want;
    for (int d = 1; d <= kLastBattleDay; ++d) {
      if (!days[o][static_cast<std::size_t>(d)]) continue;
      // The first day found sets both ends and later ones move only the last: days 2, 3 and 5 give
      // 2 to 5. The gap at day 4 goes unnoticed here.
      if (!want.possible) want = {true, d, d};
      want.last = d;
    }
    EXPECT_EQ(f.of(o).possible, want.possible) << o;
    if (!want.possible) continue;
    EXPECT_EQ(f.of(o).first, want.first) << o;
    EXPECT_EQ(f.of(o).last, want.last) << o;
  }
}

TEST(ForecastReference, TellsTheSameDaysForExtremeBattles) {
  test::TestGame t;
  for (const Battle& b : kBattles) {
    SCOPED_TRACE(b.what);
    Place(t, b);
    const GameState& s = t.g.s;
    const BattlePlan plan = PlanFor(s, b);
    const DaySet days = ReferenceDays(s, ArmiesOf(s), b.day, plan);
    ExpectSameDays(ForecastBattle(s, ArmiesOf(s), b.day, plan), days);
    // Days between the first and the last too: draws lead to an outcome on a day just
    // when some position of that day ends that way.
    for (const BattleOutcome o : {Withdrawn, Routed, Conquered, Stalemate}) {
      for (int d = 1; d <= kLastBattleDay; ++d) {
        // Days before the battle's start stay false in the reference, so no draws may be found for
        // them either.
        EXPECT_EQ(DrawsEnding(s, ArmiesOf(s), b.day, plan, o, d).has_value(), days[o][static_cast<std::size_t>(d)])
            << o << " on day " << d;
      }
    }
  }
}

TEST(ForecastReference, TellsTheSameDaysForRandomBattles) {
  // The fixed seed repeats the same battles from run to run, and the traced index tells which one
  // failed. Another standard library may deal different ones, as the distribution's algorithm is
  // not standardised.
  std::mt19937 rng(1221);
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  auto experience = [&]() { return pick(0, 2) == 0 ? pick(0, 300) : pick(0, kMax); };
  // About a third of the armies have up to 60 soldiers, a third up to 400 and a third up to 9999.
  // None is empty; the table above covers that case.
  auto army = [&]() { return pick(0, 2) == 0 ? pick(1, 60) : pick(0, 1) == 0 ? pick(1, 400) : pick(1, 9999); };
  test::TestGame t;
  for (int i = 0; i < 3000; ++i) {
    // Braced initialisers are evaluated from left to right, so each field gets the same draws
    // every time. Adding or moving a pick changes all the battles that follow.
    const Battle b{"random",
                   static_cast<Role>(pick(0, 3)),
                   pick(0, 2),
                   pick(1, 8),
                   pick(0, 100),
                   experience(),
                   pick(0, 100),
                   pick(0, 3) == 0 ? experience() : 0,
                   pick(0, 1) == 0 ? 0 : pick(0, 100),
                   army(),
                   army(),
                   pick(1, 10),
                   pick(0, 3) == 0};
    SCOPED_TRACE(i);
    Place(t, b);
    const GameState& s = t.g.s;
    const BattlePlan plan = PlanFor(s, b);
    // Checks the first and last days only, without searching for draws as the test above does.
    ExpectSameDays(ForecastBattle(s, ArmiesOf(s), b.day, plan), ReferenceDays(s, ArmiesOf(s), b.day, plan));
  }
}

}  // namespace
}  // namespace zolga
