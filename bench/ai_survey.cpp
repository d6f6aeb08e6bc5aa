// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many seeded computer-only games per scenario and level and counts, for each
// force, the games it won (all twenty countries) or survived (some country left)
// after fifty years.
//
//   ai_survey [games per scenario and level, default 300] [years, default 50]
//
// The user must play some force; he plays force 3 and loses it before the first turn
// (its countries go to force 2, hero 4 leaves them), so that the computer plays alone.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "base/Random.h"
#include "flow/StartUp.h"
#include "model/Scenarios.h"
#include "router/PhaseMachine.h"
#include "support/ComputerOnly.h"

namespace {

using namespace zolga;

struct SteppedClock : Clock {
  int now = 0;  // the second, in the first minute of the day
  int msecOfDay() override { return now * 1000; }
};
struct SilentMusic : MusicDevice {
  void stop() override {}
  void close() override {}
  void openSequencer(const std::string&) override {}
  void playFromStart() override {}
  bool isStopped() override { return false; }
};
struct SilentEffect : EffectPlayer {
  void playAsync(const std::string&) override {}
};
struct NoMessageBox : MessageBox {
  void show(const std::string&) override {}
  bool ask(const std::string&) override { return false; }
};
struct NoPlatform : Platform {
  std::string programFolder() override { return "/survey/"; }
  std::string saveFolder() override { return "/dev/null/"; }  // the computer never saves
  bool otherCopyRunning() override { return false; }
  void centreMainWindow() override {}
  void quit() override {}
};

constexpr int kNoForce = 3;

struct Outcome {
  std::array<int, kForces> owned{};  // countries of each force at the end
  int monthsToUnify = -1;            // until one force first held all twenty, -1 if never
};

bool OneForceHoldsAll(const GameState& s) {
  for (const Country& c : s.countries)
    if (c.owner != s.country(0).owner) return false;
  return true;
}

Outcome PlayGame(int scenario, int level, std::uint64_t seed, int years) {
  SteppedClock clock;
  SeededRandom random{[seed] { return seed; }};
  SilentMusic music;
  SilentEffect effect;
  NoMessageBox box;
  NoPlatform platform;
  Game g;
  g.io = Ports{&clock, &random, &music, &effect, &box, &platform};
  FormLoad(g);  // seeds the generator from its source: this game's seed
  GameState& s = g.s;
  test::StartComputerOnlyGame(g, scenario, level, kNoForce, 2);

  Outcome out;
  const int startMonth = 12 * s.year + s.month;
  const int endYear = s.year + years;
  while (s.year < endYear) {
    if (out.monthsToUnify < 0 && s.phase == phase::NextTurn && OneForceHoldsAll(s))
      out.monthsToUnify = 12 * s.year + s.month - startMonth;
    if (g.ui.timWAIT) {
      clock.now = (clock.now + 1) % 60;
      WaitTick(g);
    } else if (TickWouldAdvance(g)) {
      AutoTick(g);
    } else {
      std::fprintf(stderr, "scenario %d level %d seed %llu stuck in phase %d\n", scenario + 1, level,
                   static_cast<unsigned long long>(seed), s.phase);
      std::exit(1);
    }
  }
  for (const Country& c : s.countries) ++out.owned[static_cast<std::size_t>(c.owner)];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 300;
  const int years = argc > 2 ? std::atoi(argv[2]) : 50;
  std::printf("%d seeded games per scenario and level, %d years each; force 3 is the user's and out at the start.\n",
              games, years);
  std::printf("Levels: 0 賢くない, 1 賢い, 2 英雄. won = owns all 20 countries at the end, alive = owns 1 to 19,\n");
  std::printf("avg = mean countries owned at the end; unified = games in which one force came to hold all 20,\n");
  std::printf("and the mean years it took.\n\n");
  std::printf("scenario level |      force 0      |      force 1      |      force 2      |    unified\n");
  std::printf("               |  won alive   avg  |  won alive   avg  |  won alive   avg  | games  years\n");
  for (int scenario = 0; scenario < 4; ++scenario) {
    for (int level = 0; level < 3; ++level) {
      std::array<int, kForces> won{}, alive{};
      std::array<long, kForces> total{};
      int unified = 0;
      long unifyMonths = 0;
      for (int n = 0; n < games; ++n) {
        const std::uint64_t seed = 1000003ull * static_cast<std::uint64_t>(scenario * 3 + level) + static_cast<std::uint64_t>(n) + 1;
        const Outcome o = PlayGame(scenario, level, seed, years);
        const std::array<int, kForces>& owned = o.owned;
        if (o.monthsToUnify >= 0) {
          ++unified;
          unifyMonths += o.monthsToUnify;
        }
        for (std::size_t f = 0; f < kForces; ++f) {
          if (owned[f] == kCountries) ++won[f];
          if (owned[f] > 0 && owned[f] < kCountries) ++alive[f];
          total[f] += owned[f];
        }
      }
      std::printf("%8d %5d ", scenario + 1, level);
      for (std::size_t f = 0; f < 3; ++f)
        std::printf("| %4d %5d %5.2f  ", won[f], alive[f], static_cast<double>(total[f]) / games);
      std::printf("| %5d %6.1f\n", unified, unified > 0 ? static_cast<double>(unifyMonths) / 12 / unified : 0.0);
      std::fflush(stdout);
    }
  }
  return 0;
}
