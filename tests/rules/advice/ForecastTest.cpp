// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast against battles fought by the battle's own rules: seeded battles of many
// strengths never end outside it, and draws exist that end a battle on each of its ends.
#include <gtest/gtest.h>

#include <random>

#include "advice/Forecast.h"
#include "base/Random.h"
#include "battle/Battle.h"
#include "rules/battle/BattleSetup.h"

namespace zolga {
namespace {

constexpr int kAttacker = 3;
constexpr int kDefender = 4;
constexpr int kUserElsewhere = 19;

// Who the user is in a battle, and what he orders when he defends.
enum class Role { Attacker, DefenderFighting, DefenderDefending, Onlooker };

struct Position {
  Role role;
  int aiLevel;
  int kingA, kingD;
  int combatA, experienceA, combatD, experienceD;
  int training;
  int soldiersA, soldiersD;
};

// Positions of every kind: small and large armies, weak and strong kings, all levels.
Position RandomPosition(std::mt19937& rng) {
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  auto army = [&]() {
    switch (pick(0, 3)) {
      case 0: return pick(1, 60);
      case 1: return pick(1, 400);
      case 2: return pick(100, 1500);
      default: return pick(500, 9999);
    }
  };
  Position p;
  p.role = static_cast<Role>(pick(0, 3));
  p.aiLevel = pick(0, 2);
  p.kingA = pick(0, 16);
  p.kingD = pick(0, 16);
  p.combatA = pick(0, 100);
  p.experienceA = pick(0, 3) == 0 ? pick(0, 32767) : pick(0, 300);
  p.combatD = pick(0, 100);
  p.experienceD = pick(0, 3) == 0 ? pick(0, 32767) : pick(0, 300);
  p.training = pick(0, 100);
  p.soldiersA = army();
  p.soldiersD = army();
  return p;
}

bool UserDefends(Role r) { return r == Role::DefenderFighting || r == Role::DefenderDefending; }

void Place(test::TestGame& t, const Position& p) {
  GameState& s = t.g.s;
  t.g.ui = MakeStartupDisplay();
  test::SetUpWorld(t.g, 1, 0);
  s.aiLevel = static_cast<std::int16_t>(p.aiLevel);
  const int ownerA = p.role == Role::Attacker ? 0 : 1;
  const int ownerD = UserDefends(p.role) ? 0 : 2;
  test::SetUpSides(s, {kAttacker, ownerA, p.kingA, p.soldiersA, p.training},
                   {kDefender, ownerD, p.kingD, p.soldiersD, 0});
  s.country(kUserElsewhere).owner = 0;
  s.hero(p.kingA).combat = p.combatA;
  s.hero(p.kingA).experience = static_cast<std::int16_t>(p.experienceA);
  if (p.kingD != p.kingA) {
    s.hero(p.kingD).combat = p.combatD;
    s.hero(p.kingD).experience = static_cast<std::int16_t>(p.experienceD);
  }
}

BattlePlan PlanFor(const GameState& s, const Position& p) {
  return PlanOf(s, p.role == Role::DefenderDefending ? Defend : Fight);
}

struct Ended {
  BattleOutcome outcome;
  int day;
};

// The whole battle through the battle's own steps, the user giving his order of the role.
Ended Fight(test::TestGame& t, const Position& p) {
  Game& g = t.g;
  GameState& s = g.s;
  StartBattle(g);
  AskAttackerOrder(g);
  for (int guard = 0; guard < 40 && (s.phase == phase::AttackerOrder || s.phase == phase::DefenderOrder); ++guard) {
    const int order =
        s.phase == phase::AttackerOrder ? zolga::Fight : (p.role == Role::DefenderDefending ? Defend : zolga::Fight);
    BattleOrderClick(g, order);
  }
  const Country& a = s.country(kAttacker);
  const Country& d = s.country(kDefender);
  if (s.battleDay > kLastBattleDay) return {Stalemate, kLastBattleDay};
  if (a.soldiers == 0) return {Routed, s.battleDay};
  if (d.soldiers == 0) return {Conquered, s.battleDay};
  return {Withdrawn, s.battleDay};
}

constexpr int kBattles = 12000;

TEST(Forecast, HoldsEveryOutcomeOfSeededBattles) {
  std::mt19937 rng(20261221);
  test::TestGame t;
  std::array<int, 4> seen{};
  for (int i = 0; i < kBattles; ++i) {
    const Position p = RandomPosition(rng);
    Place(t, p);
    const BattleForecast f = ForecastBattle(t.g.s, ArmiesOf(t.g.s), 1, PlanFor(t.g.s, p));
    t.random.queued.clear();
    t.random.fallback.seed(static_cast<std::uint64_t>(i));
    const Ended e = Fight(t, p);
    const OutcomeDays& o = f.of(e.outcome);
    ASSERT_TRUE(o.possible && o.first <= e.day && e.day <= o.last)
        << "battle " << i << " ended " << e.outcome << " on day " << e.day << " outside the forecast";
    ++seen[static_cast<std::size_t>(e.outcome)];
  }
  // The positions are varied enough to end in every way.
  for (int n : seen) EXPECT_GT(n, 100);
}

TEST(Forecast, EachEndOfEachRangeIsReachedByDrawsOfTheGenerator) {
  std::mt19937 rng(7);
  test::TestGame t;
  int ranges = 0, spread = 0;
  for (int i = 0; i < 1500; ++i) {
    const Position p = RandomPosition(rng);
    Place(t, p);
    const GameState start = t.g.s;
    const BattlePlan plan = PlanFor(start, p);
    const BattleForecast f = ForecastBattle(start, ArmiesOf(start), 1, plan);
    for (const BattleOutcome outcome : {Withdrawn, Routed, Conquered, Stalemate}) {
      const OutcomeDays& o = f.of(outcome);
      if (!o.possible) {
        EXPECT_FALSE(DrawsEnding(start, ArmiesOf(start), 1, plan, outcome, kLastBattleDay).has_value());
        continue;
      }
      ++ranges;
      if (o.first != o.last) ++spread;
      for (const int day : {o.first, o.last}) {
        const auto draws = DrawsEnding(start, ArmiesOf(start), 1, plan, outcome, day);
        ASSERT_TRUE(draws.has_value()) << "position " << i;
        for (const double r : *draws) {
          // Whole steps of the generator, from 0 to its largest draw.
          ASSERT_GE(r, 0.0);
          ASSERT_LE(r, kLargestDraw);
          ASSERT_EQ(r / kDrawStep, std::floor(r / kDrawStep));
        }
        Place(t, p);
        t.random.queued.assign(draws->begin(), draws->end());
        const int before = t.random.draws;
        const Ended e = Fight(t, p);
        EXPECT_EQ(e.outcome, outcome) << "position " << i << ", day " << day;
        EXPECT_EQ(e.day, day) << "position " << i << ", outcome " << outcome;
        EXPECT_EQ(t.random.draws - before, static_cast<int>(draws->size())) << "position " << i;
      }
    }
  }
  EXPECT_GT(spread, 30);
  EXPECT_GT(ranges, 1500);
}

// Hand-made positions whose forecast can be worked out on paper.
struct Paper {
  const char* what;
  int combatA, combatD, training, soldiersA, soldiersD;
  BattleOutcome outcome;
  int first, last;
};

const Paper kPapers[] = {
    // The attacker strikes 100 a day. The computer defends only while it has fewer than
    // (11 - day) × 100 soldiers: with 1000 it never does and falls on the tenth day ...
    {"falls on the last day", 60, 0, 40, 5000, 1000, Conquered, 10, 10},
    // ... with 999 it defends on day 1 alone, losing 50, and keeps 49 after day 10.
    {"one soldier fewer holds out", 60, 0, 40, 5000, 999, Stalemate, 10, 10},
    // The defender strikes 60 to 79 a day (the attacker's training counts for it too):
    // 60 + 20r with r below 1 never reaches 80. 100 attackers fall on day 2 ...
    {"attacker routed on day 2", 0, 40, 20, 100, 9000, Routed, 2, 2},
    // ... and so do 80, whom no first day's strike can wipe out; 79 can fall on day 1.
    {"80 attackers outlive the first day", 0, 40, 20, 80, 9000, Routed, 2, 2},
    {"79 attackers can fall on the first day", 0, 40, 20, 79, 9000, Routed, 1, 2},
    // 20 to 39 a day against 60 attackers: on day 2 at the earliest, day 3 at the latest.
    {"attacker routed between days 2 and 3", 0, 20, 0, 60, 9000, Routed, 2, 3},
};

TEST(Forecast, AgreesWithPositionsWorkedOnPaper) {
  for (const Paper& c : kPapers) {
    SCOPED_TRACE(c.what);
    test::TestGame t;
    GameState& s = t.g.s;
    test::SetUpWorld(t.g, 1, 0);
    test::SetUpSides(s, {kAttacker, 0, 5, c.soldiersA, c.training}, {kDefender, 1, 9, c.soldiersD, 0});
    s.hero(5).combat = c.combatA;
    s.hero(9).combat = c.combatD;
    const BattleForecast f = ForecastBattle(s, ArmiesOf(s), 1, PlanOf(s));
    for (const BattleOutcome o : {Withdrawn, Routed, Conquered, Stalemate}) {
      EXPECT_EQ(f.of(o).possible, o == c.outcome) << o;
    }
    EXPECT_EQ(f.of(c.outcome).first, c.first);
    EXPECT_EQ(f.of(c.outcome).last, c.last);
  }
}

// A general of the top level attacks the user's country from day 7, the user defending
// every day; the general fights while he outnumbers the defenders. Defend halves the
// strikes: the general's 87 gives 43, the defender's 39 + 20r gives 19 to 29, first.
// Day 7: 71 - (19..29) = 52..42 attackers hit 43 (42 after a 29): (52..43, 22), (42, 23).
// Day 8: each hits all it has left, x = a - (19..29) from 13 to 33: x >= 22 takes the
//   country (day 8), else (x, 22 - x) for x 13..21 and (x, 23 - x) for x 13..22.
// Day 9: a strike of x or more routs; the rest hit a = x - s, and the country falls
//   when a reaches its defenders; what stands has 1 attacker (a 2 would need s = 19
//   against x = 21 and 3 defenders, which no x = 21 has).
// Day 10: 1 attacker no longer outnumbers: the general withdraws, and nothing is fought.
// A fallen country is no position of the next day: on day 9, s = 20 against x = 21 takes
//   (21, 1) and leaves (1, 1) of (21, 2); a (1, 0) carried on would still outnumber, fight
//   and be routed on day 10.
TEST(Forecast, AGeneralWithdrawingWhenNoLongerOutnumberingAsWorkedOnPaper) {
  test::TestGame t;
  GameState& s = t.g.s;
  test::SetUpWorld(t.g, 1, 0);
  s.aiLevel = 2;
  test::SetUpSides(s, {kAttacker, 1, 5, 71, 0}, {kDefender, 0, 9, 65, 0});
  s.hero(5).combat = 87;
  s.hero(9).combat = 39;
  const BattleForecast f = ForecastBattle(s, ArmiesOf(s), 7, PlanOf(s, Defend));
  const OutcomeDays want[] = {{true, 10, 10}, {true, 9, 9}, {true, 8, 9}, {false, 0, 0}};  // by outcome
  for (const BattleOutcome o : {Withdrawn, Routed, Conquered, Stalemate}) {
    const OutcomeDays& w = want[static_cast<std::size_t>(o)];
    EXPECT_EQ(f.of(o).possible, w.possible) << o;
    if (!w.possible) continue;
    EXPECT_EQ(f.of(o).first, w.first) << o;
    EXPECT_EQ(f.of(o).last, w.last) << o;
  }
}

// The defender's strikes under each order, worked from floor(power + training + 20r)
// with 0 <= r < 1, halved under Defend: a whole power plus training p gives p to p + 19,
// a fractional one reaches floor(p) + 20.
struct Strikes {
  const char* what;
  double power;
  int training;
  int order;
  int low, high;
};

const Strikes kStrikes[] = {
    {"no power, no training", 0, 0, zolga::Fight, 0, 19},
    {"a weak king", 5, 0, zolga::Fight, 5, 24},
    {"a king and training", 40, 20, zolga::Fight, 60, 79},
    {"a whole 13", 13, 0, zolga::Fight, 13, 32},
    {"a strong king", 100, 48, zolga::Fight, 148, 167},
    {"half a point of experience", 40.5, 20, zolga::Fight, 60, 80},
    {"a tenth of a point", 5.1, 0, zolga::Fight, 5, 25},
    {"the strongest the game allows", 3376.7, 100, zolga::Fight, 3476, 3496},
    {"defend, an even sum", 148, 0, Defend, 74, 83},
    {"defend, an odd sum", 6, 0, Defend, 3, 12},
    {"defend, a half", 6.5, 0, Defend, 3, 13},
    {"defend, the strongest", 3376.7, 100, Defend, 1738, 1748},
};

TEST(Forecast, DefenderStrikesAsWorkedOnPaper) {
  for (const Strikes& c : kStrikes) {
    SCOPED_TRACE(c.what);
    const BattleStrength k{0, c.power, c.training};
    const StrikeRange range = DefenderStrikes(k, c.order);
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);
    // The draws of the generator reach both ends and nothing beyond them.
    EXPECT_EQ(DefenderStrike(k, c.order, 0.0), c.low);
    EXPECT_EQ(DefenderStrike(k, c.order, kLargestDraw), c.high);
    EXPECT_EQ(DefenderStrike(k, c.order, DrawFor(k, c.order, c.high)), c.high);
  }
}

}  // namespace
}  // namespace zolga
