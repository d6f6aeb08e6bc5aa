// SPDX-License-Identifier: GPL-3.0-or-later
// Level 1, "賢い".
#include <gtest/gtest.h>

#include "Board.h"

namespace zolga {
namespace {

using test::Board;

// Country 6 (index 5) borders only countries 5 and 7: with one owner everywhere it is
// behind the front.
constexpr std::string_view kAllOwn = "00000000000000000000";

struct SurplusCase {
  int food, gold;
  int foodAfter, goldAfter;
};

class LevelOneSurplus : public ::testing::TestWithParam<SurplusCase> {};

TEST_P(LevelOneSurplus, SellsFoodAbove20000AndStillActs) {
  const SurplusCase c = GetParam();
  Board b(1, 5, kAllOwn);
  Country& a = b.put(5, 100, 5, c.gold, c.food);
  a.publicOrder = 40;
  a.development = 40;
  b.queue({0.9});  // public order 40 < 90: raised for 400 gold
  b.play();
  EXPECT_EQ(a.food, c.foodAfter);
  EXPECT_EQ(a.gold, c.goldAfter - 400);
  EXPECT_EQ(a.publicOrder, 45);  // leadership 43 of hero 5
  EXPECT_EQ(b.draws(), 1);
  EXPECT_TRUE(b.advanced());
}

INSTANTIATE_TEST_SUITE_P(Food, LevelOneSurplus,
                         ::testing::Values(SurplusCase{25000, 1000, 20000, 1500}, SurplusCase{20000, 1000, 20000, 1000},
                                           SurplusCase{20001, 1000, 20000, 1000},
                                           SurplusCase{25000, 99800, 20000, 99999}));

// Country 11 (index 10) borders 9, 10, 12, 13 and 15 (indices 8, 9, 11, 12, 14).
struct FrontCase {
  const char* name;
  int strongSoldiers;  // enemy country 9 (index 8)
  bool invades;
};

class LevelOneAlarm : public ::testing::TestWithParam<FrontCase> {};

TEST_P(LevelOneAlarm, AnEnemyWithMoreThanTwiceTheSoldiersStopsEveryInvasion) {
  const FrontCase c = GetParam();
  Board b(1, 10, "00000000100010000000");
  Country& a = b.put(10, 1000, 5, 0, 10000);
  a.training = 60;
  b.put(8, c.strongSoldiers);
  b.put(12, 500);
  b.queue(22, 0.0);  // every target draw succeeds; the two domestic draws fail
  b.play();
  if (c.invades) {
    EXPECT_TRUE(b.invaded(12));
    EXPECT_EQ(a.food, 8000);
    EXPECT_EQ(b.draws(), 20);
  } else {
    EXPECT_TRUE(b.advanced());
    EXPECT_EQ(a.food, 10000);
    EXPECT_EQ(a.training, 62);  // trained: combat 18 of hero 5
    EXPECT_EQ(b.draws(), 22);
  }
}

INSTANTIATE_TEST_SUITE_P(Strength, LevelOneAlarm,
                         ::testing::Values(FrontCase{"twicePlusOne", 2001, false}, FrontCase{"twice", 2000, true}),
                         test::ByName());

struct TargetCase {
  double draw9, draw14;  // the draws of indices 9 and 14
  int target;            // -1: no invasion
};

class LevelOneTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(LevelOneTargets, EveryIndexDrawsAndTheLastSuccessfulTargetWins) {
  const TargetCase c = GetParam();
  Board b(1, 10, "00000000020000100000");
  Country& a = b.put(10, 1000, 0, 0, 10000);
  a.training = 100;
  b.put(9, 300);
  b.put(14, 400);
  for (int j = 0; j < kCountries; ++j) b.queue({j == 9 ? c.draw9 : j == 14 ? c.draw14 : 0.0});
  b.queue({0.0, 0.0});
  b.play();
  if (c.target >= 0) {
    EXPECT_TRUE(b.invaded(c.target));
    EXPECT_EQ(b.draws(), 20);
  } else {
    EXPECT_TRUE(b.advanced());
    EXPECT_EQ(b.draws(), 22);
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, LevelOneTargets,
                         ::testing::Values(TargetCase{0.1, 0.7, 9}, TargetCase{0.1, 0.3, 14}, TargetCase{0.7, 0.49, 14},
                                           TargetCase{0.5, 0.5, -1}));

TEST(LevelOne, NeverTargetsAnEnemyUnderTruceOrAsStrongAsItself) {
  Board b(1, 10, "00000000120000200000");
  Country& a = b.put(10, 1000, 0, 0, 10000);
  a.training = 100;
  b.put(8, 1000);                  // as many soldiers
  b.put(9, 10).truceMonths = 1;    // under truce
  b.put(14, 999);                  // the only valid target
  b.queue(22, 0.0);
  b.play();
  EXPECT_TRUE(b.invaded(14));
}

TEST(LevelOne, WithoutFoodForTheArmyTheFrontHiresInstead) {
  Board b(1, 10, "00000000010000000000");
  Country& a = b.put(10, 1000, 0, 1510, 2000);  // food 2000 is not above 2 x 1000
  b.put(9, 10);
  b.queue(20, 0.0);
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.soldiers, 1051);
  EXPECT_EQ(a.gold, 1000);
  EXPECT_EQ(b.draws(), 20);
}

TEST(LevelOne, HiresOnlyTheSoldiersThatFitBelow9999) {
  // Behind the front, after two failed domestic draws.
  Board b(1, 5, kAllOwn);
  Country& a = b.put(5, 9500, 0, 20000);
  a.training = 50;
  a.publicOrder = 50;
  a.development = 50;
  b.queue({0.0, 0.0});
  b.play();
  EXPECT_EQ(a.soldiers, 9999);
  EXPECT_EQ(a.gold, 15010);
  EXPECT_EQ(a.training, 49);  // Int(9500 / 9999 x 50 + 499 / 9999 x 30)
  EXPECT_EQ(b.draws(), 2);
}

// Development 20 costs 40 gold, and is bought only with more gold than that.
struct DevelopCase {
  const char* name;
  int gold;
  int developmentAfter, goldAfter, trainingAfter;
};

class LevelOneDevelop : public ::testing::TestWithParam<DevelopCase> {};

TEST_P(LevelOneDevelop, DevelopmentGrowsWithLeadershipBehindTheFront) {
  const DevelopCase c = GetParam();
  Board b(1, 5, kAllOwn);
  Country& a = b.put(5, 0, 12, c.gold);  // hero 12: combat 82, politics 100, leadership 88
  a.publicOrder = 80;
  a.development = 20;
  b.s.hero(12).experience = 5;
  b.queue({0.99, 0.5});  // public order 80 < 99 but the gold is not above 800; development 20 < 50
  b.play();
  EXPECT_EQ(a.development, c.developmentAfter);
  EXPECT_EQ(a.gold, c.goldAfter);
  EXPECT_EQ(a.training, c.trainingAfter);
  EXPECT_EQ(a.publicOrder, 80);
  EXPECT_EQ(b.experience(12), 6);
}

INSTANTIATE_TEST_SUITE_P(Gold, LevelOneDevelop,
                         ::testing::Values(DevelopCase{"plenty", 500, 20 + 9 + 1, 460, 0},
                                           DevelopCase{"oneAboveTheCost", 41, 30, 1, 0},
                                           // Short of gold above the cost, the king trains instead.
                                           DevelopCase{"exactlyTheCost", 40, 20, 40, 8 + 1}),
                         test::ByName());

// Help for country 5 (index 4), invaded lately: it borders enemy country 4 (index 3).
struct HelpBoard : Board {
  explicit HelpBoard(std::string_view owners = "00010000000000000000", int actingCountry = 5)
      : Board(1, actingCountry, owners) {
    put(4, 8000, 0, 99000, 500).truceMonths = 2;
  }
};

TEST(LevelOneHelp, BehindTheFrontSendsEverythingThatFitsAndTheKing) {
  HelpBoard b;
  Country& a = b.put(5, 3000, 5, 1001, 3001);
  b.play();
  EXPECT_TRUE(b.advanced());
  const Country& r = b.at(4);
  EXPECT_EQ(r.soldiers, 9999);
  EXPECT_EQ(a.soldiers, 1001);
  EXPECT_EQ(r.gold, 99500);
  EXPECT_EQ(a.gold, 501);
  EXPECT_EQ(r.food, 2000);
  EXPECT_EQ(a.food, 1501);
  EXPECT_EQ(r.king, 5);
  EXPECT_EQ(a.king, 0);
  EXPECT_EQ(b.draws(), 0);
  EXPECT_EQ(b.s.currentCountry, 6);
}

TEST(LevelOneHelp, TheKingStaysWhenTheCountryHelpedHasOne) {
  HelpBoard b;
  b.put(5, 100, 6);
  b.at(4).king = 7;
  b.play();
  EXPECT_EQ(b.at(4).king, 7);
  EXPECT_EQ(b.at(5).king, 6);
  EXPECT_EQ(b.at(4).soldiers, 8100);
}

TEST(LevelOneHelp, OnTheFrontSendsHalfTheSoldiersThatFit) {
  // Country 8 (index 7) borders country 5 and the enemy country 7 (index 6).
  HelpBoard b("00010010000000000000", 7);
  Country& a = b.put(7, 3001, 0, 5000, 5000);
  b.at(4).soldiers = 9000;
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(b.at(4).soldiers, 9999);  // half is 1500, only 999 fit
  EXPECT_EQ(a.soldiers, 2002);
  EXPECT_EQ(a.gold, 5000);
  EXPECT_EQ(b.at(4).gold, 99000);
  EXPECT_EQ(b.draws(), 0);
}

TEST(LevelOneHelp, TheHighestIndexCountryUnderAttackIsHelped) {
  // Country 8 (index 7) borders indices 4, 6, 8 and 9; indices 4 and 8 are own, invaded
  // lately and border enemies (index 3 borders both).
  Board b(1, 7, "00010000000000000000");
  b.put(7, 1000, 0);
  b.put(4, 0).truceMonths = 3;
  b.put(8, 0).truceMonths = 3;
  b.play();
  EXPECT_EQ(b.at(8).soldiers, 1000);
  EXPECT_EQ(b.at(4).soldiers, 0);
  EXPECT_EQ(b.s.currentCountry, 8);
}

struct NoHelpCase {
  const char* name;
  int king;
  int truce;
  std::string_view owners;
};

class LevelOneNoHelp : public ::testing::TestWithParam<NoHelpCase> {};

TEST_P(LevelOneNoHelp, NoHelpIsSent) {
  const NoHelpCase c = GetParam();
  Board b(1, 5, c.owners);
  b.put(4, 100).truceMonths = c.truce;
  Country& a = b.put(5, 3000, c.king, 2000, 0);
  a.publicOrder = 100;
  a.development = 100;
  b.queue({0.0, 0.0});
  b.play();
  EXPECT_EQ(b.at(4).soldiers, 100);
  EXPECT_EQ(b.draws(), 2);  // the domestic steps ran instead
  EXPECT_EQ(a.soldiers, 3100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelOneNoHelp,
    ::testing::Values(NoHelpCase{"leaderKing", 1, 2, "00010000000000000000"},
                      NoHelpCase{"truceOne", 5, 1, "00010000000000000000"},
                      NoHelpCase{"helpedCountryNotOnTheFront", 5, 2, "00000000000000000000"}),
    test::ByName());

}  // namespace
}  // namespace zolga
