// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include "support/Drive.h"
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

}  // namespace zolga::test
