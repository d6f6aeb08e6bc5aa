// SPDX-License-Identifier: GPL-3.0-or-later
// The adviser's costs: a forecast over many battle positions (the mean, the 95th
// percentile and the worst), over the hardest positions (an attacker striking harder than
// it has soldiers against many weak defenders, who lose a different number each day),
// the strip worded in a battle, and a refresh when nothing it tells has changed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "advice/Forecast.h"
#include "battle/Battle.h"
#include "router/Input.h"
#include "rules/battle/BattleSetup.h"

using namespace zolga;
using Steady = std::chrono::steady_clock;
int kMaxExperience = 32767;

namespace {
double Micros(Steady::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void Position(test::TestGame& t, std::mt19937& rng) {
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  test::SetUpWorld(t.g, 1, 0);
  t.g.s.aiLevel = static_cast<std::int16_t>(pick(0, 2));
  test::SetUpSides(t.g.s, {3, 0, 5, pick(1, 9999), pick(0, 100)}, {4, 1, 9, pick(1, 9999), 0});
  for (int k : {5, 9}) {
    t.g.s.hero(k).combat = pick(0, 100);
    t.g.s.hero(k).experience = static_cast<std::int16_t>(pick(0, 3) == 0 ? pick(0, kMaxExperience) : pick(0, 300));
  }
}

// An attacker whose strike exceeds its soldiers: what the defenders lose follows the
// attackers left, so the positions of a day spread over both armies.
void HardPosition(test::TestGame& t, std::mt19937& rng) {
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  test::SetUpWorld(t.g, 1, 0);
  t.g.s.aiLevel = static_cast<std::int16_t>(pick(0, 2));
  const int experience = pick(std::min(10000, kMaxExperience), kMaxExperience);
  const int training = pick(0, 3) == 0 ? pick(0, 100) : 0;
  const int strike = 100 + experience / 10 + training;
  test::SetUpSides(t.g.s, {3, 0, 5, pick(1, strike), training}, {4, 1, 9, pick(5000, 9999), 0});
  t.g.s.hero(5).combat = 100;
  t.g.s.hero(5).experience = static_cast<std::int16_t>(experience);
  t.g.s.hero(9).combat = pick(0, 3) == 0 ? pick(0, 100) : 0;
  t.g.s.hero(9).experience = static_cast<std::int16_t>(pick(0, 3) == 0 ? pick(0, 300) : 0);
}

// Forecasts of `count` positions made by `place`, timed one by one.
void Time(const char* what, test::TestGame& t, std::mt19937& rng, int count,
          const std::function<void(test::TestGame&, std::mt19937&)>& place) {
  std::vector<double> us;
  double total = 0;
  for (int i = 0; i < count; ++i) {
    place(t, rng);
    // The fastest of three runs: a busy machine's pauses are not the forecast's cost.
    BattleForecast f;
    double fastest = 1e12;
    for (int run = 0; run < 3; ++run) {
      const auto start = Steady::now();
      f = ForecastBattle(t.g.s, ArmiesOf(t.g.s), 1, PlanOf(t.g.s));
      fastest = std::min(fastest, Micros(Steady::now() - start));
    }
    us.push_back(fastest);
    total += us.back();
    if (!f.of(Stalemate).possible && !f.of(Conquered).possible && !f.of(Routed).possible) std::printf("no outcome?\n");
  }
  std::sort(us.begin(), us.end());
  std::printf("%s: %.1f us on average, %.1f us at the 95th percentile, %.1f us at worst, over %d positions\n", what,
              total / count, us[us.size() * 95 / 100], us.back(), count);
}
}  // namespace

int main(int argc, char** argv) {
  kMaxExperience = argc > 1 ? std::atoi(argv[1]) : 32767;
  std::mt19937 rng(1);
  test::TestGame t;
  Time("forecast", t, rng, 5000, Position);
  Time("forecast, hardest", t, rng, 500, HardPosition);

  Position(t, rng);
  StartBattle(t.g);
  ClickOk(t.g);
  const int kRounds = 2000;
  auto start = Steady::now();
  for (int i = 0; i < kRounds; ++i) PointAtButton(t.g, fraIKUSA, i % 2 == 0 ? Fight : Retreat);
  std::printf("strip worded anew in a battle: %.1f us a time\n", Micros(Steady::now() - start) / kRounds);
  start = Steady::now();
  for (int i = 0; i < kRounds; ++i) RefreshAdvice(t.g);
  std::printf("refresh with nothing changed: %.2f us a time\n", Micros(Steady::now() - start) / kRounds);
  return 0;
}
