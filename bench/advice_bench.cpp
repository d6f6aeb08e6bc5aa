// SPDX-License-Identifier: GPL-3.0-or-later
// The adviser's costs: a forecast over many battle positions (the mean and the worst),
// the strip worded in a battle, and a refresh when nothing it tells has changed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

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
}  // namespace

int main(int argc, char** argv) {
  kMaxExperience = argc > 1 ? std::atoi(argv[1]) : 32767;
  std::mt19937 rng(1);
  test::TestGame t;
  double total = 0, worst = 0;
  const int kPositions = 5000;
  for (int i = 0; i < kPositions; ++i) {
    Position(t, rng);
    const auto start = Steady::now();
    const BattleForecast f = ForecastBattle(t.g.s, ArmiesOf(t.g.s), 1, PlanOf(t.g.s));
    const double us = Micros(Steady::now() - start);
    total += us;
    if (!f.of(Stalemate).possible && !f.of(Conquered).possible && !f.of(Routed).possible) std::printf("no outcome?\n");
    if (us > worst) worst = us;
  }
  std::printf("forecast: %.1f us on average, %.1f us at worst, over %d positions\n", total / kPositions, worst,
              kPositions);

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
