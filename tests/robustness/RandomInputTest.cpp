// SPDX-License-Identifier: GPL-3.0-or-later
// Random input in every phase: clicks of every button (shown or not), keys, map presses,
// dialog sliders, ticks and changes of the clock's second, from a seeded generator. After
// every event the game must still keep its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <unistd.h>

#include "base/Phases.h"
#include "base/Primitives.h"
#include "flow/StartUp.h"
#include "model/Invariants.h"
#include "model/Scenarios.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "router/PhaseTable.h"
#include "save/SaveFormat.h"
#include "support/TestGame.h"
#include "view/Dialogs.h"
#include "view/MapView.h"

namespace zolga {
namespace {

std::string Violation(const Game& g) {
  if (!phase::IsKnown(g.s.phase)) return "unknown phase " + std::to_string(g.s.phase);
  int shown = 0;
  for (const Frame& f : g.ui.frames) shown += f.visible ? 1 : 0;
  if (shown > 1) return "frames shown: " + std::to_string(shown);
  if (g.s.year != 0) {  // a scenario or a save has been loaded
    if (std::string broken = CheckInvariants(g.s); !broken.empty()) return broken;
  }
  int open = (g.ui.frmHEI.open ? 1 : 0) + (g.ui.frmKOME.open ? 1 : 0) + (g.ui.frmINPUT.open ? 1 : 0);
  if (open > 1) return "two dialogs open";
  const int dialogPhase[] = {phase::HireDialog, phase::SaleDialog, phase::TransportDialog};
  const DialogId ids[] = {DialogId::HEI, DialogId::KOME, DialogId::INPUT};
  for (int i = 0; i < 3; ++i) {
    const QuantityDialog& d = g.ui.dialog(ids[i]);
    // A dialog stays open only in its own phase, and its phase always has it open.
    if (d.open != (g.s.phase == dialogPhase[i])) return "dialog " + std::to_string(i) + " vs phase " + std::to_string(g.s.phase);
    for (const SliderRow& r : d.rows)
      if (r.value < 0 || r.value > r.max) return "slider out of range";
  }
  return {};
}

class Monkey {
 public:
  Monkey(test::TestGame& t, std::uint64_t seed) : t_(t), rng_(seed) {}

  void Step() {
    Game& g = t_.g;
    if (g.ui.anyDialogOpen() && Chance(0.7)) return DialogEvent();
    const int kind = Pick(100);
    if (kind < 35) return ClickVisibleButton();
    if (kind < 43) return ClickButton(g, static_cast<FrameId>(Pick(kFrameCount)), Pick(7) - 1);
    if (kind < 53) return KeyHandler(g, Key());
    if (kind < 58) return ClickOk(g);
    if (kind < 66) return MapPress(true);
    if (kind < 69) return MapPress(false);
    if (kind < 72) return MapMouseMove(g, Pick(340) - 10, Pick(260) - 10);
    if (kind < 75) return DialogEvent();
    if (kind < 85) {
      t_.clock.tick();
      return WaitTick(g);
    }
    return AutoTick(g);
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  int Key() {
    // The digits of both rows, Enter, Space, a key the game ignores, Escape, and the keys
    // that move the focus on the map.
    static const int keys[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 96, 97, 98, 99, 100, 101, 105, 13, 13, 32, 65, 27,
                               kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeyTab, kKeyBackTab};
    return keys[Pick(static_cast<int>(std::size(keys)))];
  }

  void ClickVisibleButton() {
    Game& g = t_.g;
    for (int f = 0; f < kFrameCount; ++f) {
      const Frame& frame = g.ui.frame(static_cast<FrameId>(f));
      if (frame.visible) return ClickButton(g, static_cast<FrameId>(f), Pick(static_cast<int>(frame.buttons.size())));
    }
    if (g.ui.okVisible) return ClickOk(g);
    AutoTick(g);
  }

  void MapPress(bool left) {
    Game& g = t_.g;
    if (Chance(0.8)) {
      const MarkerPos m = MarkerTable[static_cast<std::size_t>(Pick(kCountries))];
      return MapMouseDown(g, left, m.x + Pick(16) - 4, m.y + Pick(16) - 4);
    }
    MapMouseDown(g, left, Pick(340) - 10, Pick(260) - 10);
  }

  void DialogEvent() {
    Game& g = t_.g;
    const DialogId ids[] = {DialogId::HEI, DialogId::KOME, DialogId::INPUT};
    DialogId d = ids[Pick(3)];
    for (DialogId id : ids)
      if (g.ui.dialog(id).open && Chance(0.9)) d = id;
    const int rows = static_cast<int>(g.ui.dialog(d).rows.size());
    const int row = Pick(rows + 1) - (Chance(0.1) ? 1 : 0);
    switch (Pick(6)) {
      case 0: return SetSliderValue(g, d, row, Pick(10020) - 10);
      case 1: return SetSliderValue(g, d, row, g.ui.dialog(d).rows.empty() ? 0 : Pick(20));
      case 2: return SliderAll(g, d, row);
      case 3: return DialogOk(g, d);
      case 4: return DialogCancel(g, d);
      default: return SetSliderValue(g, d, row, Pick(100));
    }
  }

  test::TestGame& t_;
  std::mt19937_64 rng_;
};

// Slots the driver may load, so that the endings are reached too: slot 2 holds a game the
// user is about to lose, slot 3 one the user is about to win.
void WriteEndgameSlots(const std::filesystem::path& dir) {
  GameState lose;
  SetUpScenario(lose, 0);
  for (Country& c : lose.countries) c.owner = 1;
  lose.country(0).owner = 0;
  lose.country(0).soldiers = 1;
  lose.country(1).soldiers = 9000;
  lose.country(1).food = 50000;
  lose.currentCountry = 1;
  lose.aiLevel = 1;
  std::ofstream(dir / "SaveData2.Dat", std::ios::binary) << WriteSave(lose);

  GameState win;
  SetUpScenario(win, 0);
  for (Country& c : win.countries) c.owner = 0;
  win.country(19).owner = 1;
  win.country(19).soldiers = 1;
  win.country(19).gold = 0;
  win.country(19).food = 0;
  for (int i : {17, 18}) {
    win.country(i).soldiers = 5000;
    win.country(i).food = 50000;
  }
  win.currentCountry = 17;
  std::ofstream(dir / "SaveData3.Dat", std::ios::binary) << WriteSave(win);
}

long EventsPerSeed() {
  if (const char* n = std::getenv("ZOLGA_MONKEY_EVENTS")) return std::atol(n);
  return 40'000;
}

int Seeds() {
  if (const char* n = std::getenv("ZOLGA_MONKEY_SEEDS")) return std::atoi(n);
  return 12;
}

TEST(RandomInput, EveryPhaseKeepsTheGameValid) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zolga-monkey-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::set<int> phasesSeen;
  long events = 0;
  for (int seed = 1; seed <= Seeds(); ++seed) {
    test::TestGame t;
    WriteEndgameSlots(dir);
    t.platform.folder = dir.string();
    t.platform.saves = dir.string();
    t.random.fallback.seed(static_cast<std::uint64_t>(seed));
    FormLoad(t.g);
    // A third of the runs start from the game about to be won, a third from the one about to be lost.
    if (seed % 3 != 2) {
      ClickButton(t.g, fraMODE, 1);
      ClickButton(t.g, fraFILE, seed % 3 == 0 ? 2 : 1);
    }
    Monkey monkey(t, static_cast<std::uint64_t>(seed));
    for (long i = 0; i < EventsPerSeed(); ++i) {
      monkey.Step();
      ++events;
      phasesSeen.insert(t.g.s.phase);
      const std::string broken = Violation(t.g);
      ASSERT_EQ(broken, "") << "seed " << seed << " event " << i << " phase " << t.g.s.phase;
    }
  }
  std::filesystem::remove_all(dir);
  std::string seen;
  for (int p : phasesSeen) seen += std::to_string(p) + " ";
  std::cout << events << " events; phases reached: " << seen << "\n";
  // The driver must reach far into the game, not idle at the title.
  EXPECT_TRUE(phasesSeen.count(phase::Command));
  EXPECT_TRUE(phasesSeen.count(phase::NextTurn));
  EXPECT_TRUE(phasesSeen.count(phase::SaleConfirm));
  EXPECT_TRUE(phasesSeen.count(phase::DefenderOrder));
  EXPECT_TRUE(phasesSeen.count(phase::GameOver));
}

}  // namespace
}  // namespace zolga
