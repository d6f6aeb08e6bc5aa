// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "base/Phases.h"
#include "support/Drive.h"
#include "view/Dialogs.h"
#include "support/TestGame.h"

namespace zolga::test {

// A new game of the first scenario for force 0 at level 1, its opening pause run out:
// the next tick starts the turn of country 1, the user's.
struct NewGameAtFirstTurn : ::testing::Test {
  TestGame t;
  Game& g = t.g;
  void SetUp() override {
    StartNewGame(t, 0, 0, 1);
    RunOutWait(t);
  }
};

// The transport dialog for country 1: at most 100 gold steps, 800 food steps and 1200 soldiers.
struct TransportDialogOpen : NewGameAtFirstTurn {
  void SetUp() override {
    NewGameAtFirstTurn::SetUp();
    AutoTick(g);
    g.s.phase = phase::TransportDialog;
    OpenTransportDialog(g);
  }
  QuantityDialog& dlg() { return g.ui.frmINPUT; }
  std::vector<int> values() {
    std::vector<int> v;
    for (const SliderRow& r : dlg().rows) v.push_back(r.value);
    return v;
  }
};

}  // namespace zolga::test
