// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's turn that saves into a fresh folder, and a second run of the program that loads.
#include <gtest/gtest.h>

#include "SaveFolder.h"
#include "router/Input.h"
#include "rules/commands/UserTurnFixture.h"
#include "save/SaveFormat.h"

namespace zolga::test {

inline constexpr int kSavedCountry = 6;  // "7番国", king ドラグノ (hero 9)

// A user's turn whose save folder is a fresh folder for the slots.
struct Slots : test::UserTurn {
  SaveFolder folder;
  void SetUp() override {
    t.platform.saves = folder.path().string();
    StartTurnOf(kSavedCountry);
  }
  void Save(int slot) {
    Press(fraKUNI, 4);
    Press(fraFILE, slot);
  }
  // A second run of the program at its title, opening the load menu.
  struct Title {
    test::TestGame t;
    Game& g = t.g;
    explicit Title(const std::string& saves) {
      t.platform.saves = saves;
      FormLoad(g);
      ClickButton(g, fraMODE, 1);
    }
    explicit Title(const SaveFolder& f) : Title(f.path().string()) {}
  };
};

inline void ExpectSameSavedPart(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.playerForce, b.playerForce);
  EXPECT_EQ(a.year, b.year);
  EXPECT_EQ(a.month, b.month);
  EXPECT_EQ(a.currentCountry, b.currentCountry);
  EXPECT_EQ(a.aiLevel, b.aiLevel);
  for (int i = 0; i < kCountries; ++i) {
    SCOPED_TRACE(i);
    const Country &x = a.country(i), &y = b.country(i);
    EXPECT_EQ(x.owner, y.owner);
    EXPECT_EQ(x.gold, y.gold);
    EXPECT_EQ(x.food, y.food);
    EXPECT_EQ(x.development, y.development);
    EXPECT_EQ(x.publicOrder, y.publicOrder);
    EXPECT_EQ(x.soldiers, y.soldiers);
    EXPECT_EQ(x.training, y.training);
    EXPECT_EQ(x.king, y.king);
    EXPECT_EQ(x.truceMonths, y.truceMonths);
  }
  for (int h = 0; h < kSavedHeroes; ++h) EXPECT_EQ(a.hero(h).experience, b.hero(h).experience) << h;
}

// A second run that tries slot 1 from the saves in `saves` and must be refused: the load
// failure message, the title with the load menu still open, not one field changed (truce
// months and experience included).
inline void ExpectRefusedLoad(const std::string& saves) {
  Slots::Title next(saves);
  next.g.s.country(2).truceMonths = 3;
  next.g.s.hero(5).experience = 44;
  next.g.s.year = 0;
  const GameState before = next.g.s;
  ClickButton(next.g, fraFILE, 0);
  EXPECT_EQ(next.t.box.shown, std::vector<std::string>{"ファイルが見つかりません"});
  ExpectSameSavedPart(next.g.s, before);
  EXPECT_EQ(next.g.s.phase, phase::Title);
  EXPECT_TRUE(next.g.ui.frame(fraFILE).visible);
  EXPECT_FALSE(next.g.ui.timWAIT);
}

}  // namespace zolga::test
