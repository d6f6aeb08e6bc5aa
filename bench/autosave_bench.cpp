// SPDX-License-Identifier: GPL-3.0-or-later
// What an autosave costs at the start of a turn: written in its own place (the same turn
// again, as one autosave alone always was) and after moving the two before it back a
// place (a new turn with a full set). Run it on the disk the saves live on:
//   autosave_bench [folder] [rounds]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Scenarios.h"
#include "save/Autosave.h"
#include "support/TestGame.h"

using namespace zolga;
using Steady = std::chrono::steady_clock;

namespace {
double Millis(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-28s median %.2f ms  p95 %.2f ms  worst %.2f ms\n", what, ms[ms.size() / 2],
              ms[ms.size() * 95 / 100], ms.back());
}
}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path base = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::filesystem::path folder = base / ("zolga-autosave-bench-" + std::to_string(getpid()));
  test::TestGame t;
  t.platform.saves = folder.string();
  SetUpScenario(t.g.s, 0);
  t.g.s.playerForce = t.g.s.country(0).owner;
  std::vector<double> inPlace, rotated;
  for (int i = 0; i < rounds; ++i) {
    t.g.s.month = i % 12;  // a new turn: the two before move back
    auto start = Steady::now();
    if (!WriteAutosave(t.g)) return 1;
    if (i >= 3) rotated.push_back(Millis(Steady::now() - start));
    start = Steady::now();  // the same turn again: its own place
    if (!WriteAutosave(t.g)) return 1;
    inPlace.push_back(Millis(Steady::now() - start));
  }
  Report("the same turn, in place", inPlace);
  Report("a new turn, two moved back", rotated);
  std::filesystem::remove_all(folder);
  return 0;
}
