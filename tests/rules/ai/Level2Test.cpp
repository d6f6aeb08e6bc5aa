// SPDX-License-Identifier: GPL-3.0-or-later
// Level 2, "英雄".
#include <gtest/gtest.h>

#include "Board.h"
#include "ai/Levels.h"

namespace zolga {
namespace {

using test::Board;

// Country 11 (index 10) on the front: enemy country 13 (index 12) next door, and own
// country 12 (index 11), which borders it too, is the front neighbour.
constexpr std::string_view kFront = "00000000000010000000";

struct FrontBoard : Board {
  FrontBoard() : Board(2, 10, kFront) {
    put(11, 1500);
    put(12, 5000);
    // Nothing left to improve, so a turn without another action trains.
    a().development = 100;
    a().publicOrder = 100;
  }
};

struct BuildUpCase {
  const char* name;
  int soldiers, gold, food;
  int soldiersAfter, goldAfter, foodAfter;
};

class LevelTwoBuildUp : public ::testing::TestWithParam<BuildUpCase> {};

TEST_P(LevelTwoBuildUp, TheFrontHiresTowards2000) {
  const BuildUpCase c = GetParam();
  FrontBoard b;
  Country& a = b.put(10, c.soldiers, 5, c.gold, c.food);
  a.training = 70;
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.soldiers, c.soldiersAfter);
  EXPECT_EQ(a.gold, c.goldAfter);
  EXPECT_EQ(a.food, c.foodAfter);
  EXPECT_EQ(a.training, 70);
  EXPECT_EQ(b.draws(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTwoBuildUp,
    ::testing::Values(
        // One soldier for 10 gold; 5000 food is not above 5 x 1999, and 1999 + 100 is not
        // below 2000, so no food is sold.
        BuildUpCase{"oneShort", 1999, 1000, 5000, 2000, 990, 5000},
        // The surplus first (7500 food left, 4250 gold), then, since 1500 + 425 is below
        // 2000, all the rest, and 500 soldiers for 5000 gold.
        BuildUpCase{"surplusThenAllFood", 1500, 3000, 20000, 2000, 0, 0},
        // Gold in whole tens: the odd 5 stays.
        BuildUpCase{"oddGold", 1000, 2005, 0, 1200, 5, 0}),
    test::ByName());

TEST(LevelTwo, AForceLeaderShortOfSoldiersAndGoldNeverInvades) {
  FrontBoard b;
  b.at(12).soldiers = 10;  // the weakest enemy there could be
  Country& a = b.put(10, 1500, 1, 0, 5000);
  a.training = 70;
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.food, 0);
  EXPECT_EQ(a.gold, 500);  // all food sold, still short of 1000
  EXPECT_EQ(a.soldiers, 1500);
  EXPECT_EQ(a.training, 70 + 11);  // trained: combat 100 of hero 1
}

TEST(LevelTwo, AfterSellingAllItsFoodTheFrontCannotInvade) {
  FrontBoard b;
  b.at(12).soldiers = 10;
  Country& a = b.put(10, 1200, 5, 900, 9000);
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.food, 0);
  EXPECT_EQ(a.soldiers, 1200 + 180);  // 900 + 900 gold hired
  EXPECT_EQ(b.at(12).truceMonths, 0);
}

struct TopUpCase {
  const char* name;
  int soldiers, neighbourSoldiers;
  int soldiersAfter, neighbourAfter;
  bool goldMoves;
};

class LevelTwoTopUp : public ::testing::TestWithParam<TopUpCase> {};

TEST_P(LevelTwoTopUp, ANonLeaderTopsUpAWeakFrontNeighbour) {
  const TopUpCase c = GetParam();
  FrontBoard b;
  b.put(11, c.neighbourSoldiers, 0, 100);
  Country& a = b.put(10, c.soldiers, 5, 3000, 0);
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.soldiers, c.soldiersAfter);
  EXPECT_EQ(b.at(11).soldiers, c.neighbourAfter);
  EXPECT_EQ(a.gold, c.goldMoves ? 0 : 3000);
  EXPECT_EQ(b.at(11).gold, c.goldMoves ? 3100 : 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelTwoTopUp,
                         ::testing::Values(
                             // Exactly 2000: all the gold goes, no soldier.
                             TopUpCase{"exactly2000", 2000, 1499, 2000, 1499, true},
                             TopUpCase{"allSpareAndGold", 2700, 1000, 2000, 1700, true},
                             TopUpCase{"justEnoughFor2000", 3000, 1200, 2200, 2000, false}),
                         test::ByName());

TEST(LevelTwo, AFrontNeighbourWith1500SoldiersIsNotToppedUp) {
  FrontBoard b;
  Country& a = b.put(10, 3000, 5, 0, 0);
  b.play();
  EXPECT_EQ(a.soldiers, 3000);
  EXPECT_EQ(b.at(11).soldiers, 1500);
  EXPECT_EQ(a.training, 2);  // trained: nothing else applied
}

// Invasion of country 13 (index 12) by a country with 5 x soldiers in food.
struct InvasionCase {
  const char* name;
  int king, soldiers, target;
  bool invades;
};

class LevelTwoInvasion : public ::testing::TestWithParam<InvasionCase> {};

TEST_P(LevelTwoInvasion, StrengthThresholds) {
  const InvasionCase c = GetParam();
  FrontBoard b;
  b.at(12).soldiers = c.target;
  Country& a = b.put(10, c.soldiers, c.king, 0, 20000);
  b.play();
  EXPECT_EQ(a.food, c.invades ? 5 * c.soldiers - 2 * c.soldiers : 5 * c.soldiers);
  EXPECT_EQ(a.gold, (20000 - 5 * c.soldiers) / 10);
  if (c.invades) {
    EXPECT_TRUE(b.invaded(12));
  } else {
    EXPECT_TRUE(b.advanced());
    EXPECT_EQ(b.at(12).truceMonths, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelTwoInvasion,
                         ::testing::Values(InvasionCase{"leader1499", 1, 3000, 1499, true},
                                           InvasionCase{"leader1500", 1, 3000, 1500, false},
                                           InvasionCase{"other4499", 5, 3000, 4499, true},
                                           InvasionCase{"other4500", 5, 3000, 4500, false},
                                           InvasionCase{"nameless4499", 0, 3000, 4499, true}),
                         test::ByName());

TEST(LevelTwo, NoInvasionOfATargetUnderTruce) {
  FrontBoard b;
  b.at(12).soldiers = 10;
  b.at(12).truceMonths = 1;
  b.put(10, 3000, 1, 0, 15000);
  b.play();
  EXPECT_TRUE(b.advanced());
}

struct ThresholdCase {
  int king, soldiers, target;
  bool strongEnough;
};

class LevelTwoThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(LevelTwoThreshold, Pins) {
  const ThresholdCase c = GetParam();
  Country a;
  a.king = c.king;
  a.soldiers = c.soldiers;
  Country t;
  t.soldiers = c.target;
  EXPECT_EQ(StrongEnoughToInvade(a, t), c.strongEnough);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTwoThreshold,
    ::testing::Values(ThresholdCase{5, 1200, 699, true}, ThresholdCase{5, 1200, 700, false},
                      ThresholdCase{0, 1999, 1498, true}, ThresholdCase{0, 1999, 1499, false},
                      ThresholdCase{5, 2000, 2999, true}, ThresholdCase{5, 2000, 3000, false},
                      ThresholdCase{4, 1999, 999, true}, ThresholdCase{4, 1999, 1000, false},
                      // Products in 64 bits: uncapped transfers may pile up soldiers.
                      ThresholdCase{5, 1'000'000'000, 1'499'999'999, true}));

// A non-leader just short of 2000 soldiers whose gold cannot hire (and so keeps its food,
// having soldiers + gold / 10 of 2000 or more) invades when it outnumbers the target by
// more than 500.
TEST(LevelTwo, ANonLeaderShortOfTwoThousandInvadesAboveTargetPlusFiveHundred) {
  for (const auto& [target, invades] : {std::pair{1449, true}, std::pair{1450, false}}) {
    FrontBoard b;
    b.at(12).soldiers = target;
    Country& a = b.put(10, 1950, 5, 800, 9000);
    b.play();
    if (invades) {
      EXPECT_TRUE(b.invaded(12)) << target;
      EXPECT_EQ(a.food, 9000 - 2 * 1950);
    } else {
      EXPECT_TRUE(b.advanced()) << target;
      EXPECT_EQ(a.food, 9000);
      EXPECT_EQ(a.soldiers, 1950);
    }
    EXPECT_EQ(a.gold, 800);
  }
}

TEST(LevelTwo, TheFrontImprovesThenHiresWithAllGold) {
  Board b(2, 10, kFront);
  b.at(12).truceMonths = 2;  // nothing to attack
  Country& a = b.put(10, 9500, 2, 20000, 0);
  a.development = 99;
  a.publicOrder = 100;
  b.play();
  EXPECT_EQ(a.development, 100);  // politics 94 of hero 2: +10, stopped at 100
  EXPECT_EQ(a.gold, 20000 - 198);
  EXPECT_EQ(b.experience(2), 1);
  b.s.currentCountry = 10;
  b.play();
  EXPECT_EQ(a.soldiers, 9999);  // 1980 hired, the gold spent above 9999 is lost
  EXPECT_EQ(a.gold, 2);
  EXPECT_EQ(a.development, 100);
}

// Behind the front: country 10 (index 9) borders country 11 (index 10), on the front
// against country 13, and own countries 8 and 9.
constexpr std::string_view kBehind = "00000000000010000000";

struct HandOverCase {
  const char* name;
  int frontKing, frontSoldiers, soldiers;
  bool handsOver;
};

class LevelTwoHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(LevelTwoHandOver, AKingGoesToTheFrontWithEverythingWhenBetterAndStrongEnough) {
  const HandOverCase c = GetParam();
  Board b(2, 9, kBehind);
  b.put(10, c.frontSoldiers, c.frontKing, 100, 100);
  Country& a = b.put(9, c.soldiers, 9, 500, 3005);  // hero 9: combat 89
  b.play();
  EXPECT_TRUE(b.advanced());
  const Country& f = b.at(10);
  if (c.handsOver) {
    EXPECT_EQ(f.king, 9);
    EXPECT_EQ(a.king, c.frontKing);
    EXPECT_EQ(f.soldiers, c.frontSoldiers + c.soldiers);
    EXPECT_EQ(f.gold, 600);
    EXPECT_EQ(f.food, 3105);
    EXPECT_EQ(a.soldiers + a.gold + a.food, 0);
  } else {
    // The food is sold and the soldiers go forward; the front still short of 2000 gets the gold.
    EXPECT_EQ(f.king, c.frontKing);
    EXPECT_EQ(a.king, 9);
    EXPECT_EQ(f.soldiers, c.frontSoldiers + c.soldiers);
    EXPECT_EQ(a.food, 5);
    const bool goldFollows = c.frontSoldiers + c.soldiers < 2000;
    EXPECT_EQ(f.gold, goldFollows ? 900 : 100);
    EXPECT_EQ(a.gold, goldFollows ? 0 : 800);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelTwoHandOver,
                         ::testing::Values(HandOverCase{"kingless", 0, 1500, 501, true},
                                           HandOverCase{"kinglessTooWeak", 0, 1500, 500, false},
                                           HandOverCase{"weakerKing", 13, 1500, 600, true},
                                           HandOverCase{"strongerKing", 10, 1500, 600, false},
                                           HandOverCase{"equalKing", 16, 1000, 1500, false},
                                           HandOverCase{"fewSoldiersGoldFollows", 10, 1000, 500, false}),
                         test::ByName());

TEST(LevelTwo, BehindTheFrontTheNamelessGeneralStaysAndSendsSoldiers) {
  Board b(2, 9, kBehind);
  b.put(10, 2500, 0);
  Country& a = b.put(9, 600, 0, 1500, 0);
  a.development = 100;
  a.publicOrder = 100;
  b.play();
  EXPECT_EQ(b.at(10).soldiers, 3100);
  EXPECT_EQ(a.gold, 1500);  // the front has 2000 soldiers or more: the gold stays
  b.s.currentCountry = 9;
  b.play();
  EXPECT_EQ(a.gold, 0);  // without soldiers to send, at last all gold
  EXPECT_EQ(b.at(10).gold, 1500);
}

TEST(LevelTwo, AwayFromTheFrontEverythingGoesTowardsTheLeaderEveryTurn) {
  // All own; the leader, hero 1, rules index 4. Index 7 borders it.
  Board b(2, 7, "00000000000000000000");
  b.put(4, 9000, 1);
  Country& a = b.put(7, 2000, 6, 700, 50);
  b.play();
  EXPECT_EQ(b.at(4).king, 6);
  EXPECT_EQ(a.king, 1);
  EXPECT_EQ(b.at(4).soldiers, 11000);  // no cap on transfers
  EXPECT_EQ(b.at(4).gold, 700);
  EXPECT_EQ(b.at(4).food, 50);
  // Index 7 is now the leader's country, and index 4 hands everything straight back.
  b.s.currentCountry = 4;
  b.play();
  EXPECT_EQ(b.at(4).king, 1);
  EXPECT_EQ(a.king, 6);
  EXPECT_EQ(a.soldiers, 11000);
  EXPECT_EQ(b.at(4).soldiers, 0);
}

TEST(LevelTwo, TheLeadersOwnCountryKeepsItsKing) {
  Board b(2, 4, "00000000000000000000");
  Country& a = b.put(4, 9000, 1, 0, 1234);
  a.development = 100;
  a.publicOrder = 100;
  a.training = 100;
  b.play();
  EXPECT_EQ(a.king, 1);
  EXPECT_EQ(a.food, 4);
  EXPECT_EQ(a.gold, 123);
  EXPECT_EQ(a.training, 100);  // trained at 100: only the experience grows
  EXPECT_EQ(b.experience(1), 1);
  EXPECT_EQ(b.draws(), 0);  // hero 1 does not try a random neighbour
}

// No leader in the force and index 0 foreign: no way towards a leader, and no front
// neighbour for index 7, so a king above 4 tries a random neighbour.
struct RandomCase {
  const char* name;
  std::vector<int> succeeding;  // indices whose draw succeeds
  int kingOf9;
  int handedTo;  // -1: trains
  int king = 9;  // index 7's: hero 9, combat 89
  int draws = 20;
  int trainedTo = 9;
};

class LevelTwoRandomNeighbour : public ::testing::TestWithParam<RandomCase> {};

TEST_P(LevelTwoRandomNeighbour, TheLastSuccessfulDrawAmongTheNeighboursWins) {
  const RandomCase c = GetParam();
  Board b(2, 7, "10000000000000000000");
  b.at(9).king = c.kingOf9;
  b.at(4).king = 13;  // combat 35
  Country& a = b.put(7, 300, c.king, 800, 0);
  a.development = 100;
  a.publicOrder = 100;
  for (int j = 0; j < kCountries; ++j) {
    bool ok = false;
    for (int x : c.succeeding) ok = ok || x == j;
    b.queue({ok ? 0.49 : 0.5});
  }
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(b.draws(), c.draws);
  if (c.handedTo < 0) {
    EXPECT_EQ(a.king, c.king);
    EXPECT_EQ(a.soldiers, 300);
    EXPECT_EQ(a.training, c.trainedTo);
  } else {
    EXPECT_EQ(b.at(c.handedTo).king, c.king);
    EXPECT_EQ(b.at(c.handedTo).soldiers, 300);
    EXPECT_EQ(b.at(c.handedTo).gold, 800);
    EXPECT_EQ(a.soldiers, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelTwoRandomNeighbour,
                         ::testing::Values(RandomCase{"noDrawSucceeds", {}, 0, -1},
                                           RandomCase{"lastNeighbourWins", {4, 9}, 0, 9},
                                           RandomCase{"aNonNeighbourDoesNotCount", {4, 12}, 0, 4},
                                           RandomCase{"strongerKingStays", {4, 9}, 10, -1},
                                           RandomCase{"equalKingStays", {4, 9}, 16, -1},
                                           // Hero 4, the leader of force 3, rules index 7 and so
                                           // makes it the leader's country: he never draws.
                                           RandomCase{"heroFourNeverTries", {4, 9}, 0, -1, 4, 0, 8}),
                         test::ByName());

TEST(LevelTwo, ARandomNeighbourRuledByAForceLeaderKeepsHim) {
  // The leader's country, index 19, is cut off by enemies at 17 and 18, so index 7 has
  // no way towards it; its neighbour index 9 is ruled by another force leader.
  Board b(2, 7, "00000000000000000110");
  b.at(19).king = 1;
  b.at(9).king = 2;
  Country& a = b.put(7, 300, 9, 800, 0);
  a.development = 100;
  a.publicOrder = 100;
  b.queue(20, 0.0);
  b.play();
  EXPECT_EQ(b.draws(), 20);
  EXPECT_EQ(a.king, 9);
  EXPECT_EQ(b.at(9).king, 2);
  EXPECT_EQ(a.soldiers, 300);
  EXPECT_EQ(a.training, 9);
}

TEST(LevelTwo, AnImprovementByTheNamelessGeneralGivesNoExperience) {
  Board b(2, 4, "00000000000000000000");
  b.at(3).king = 1;
  b.s.hero(0).experience = 0;
  Country& a = b.put(4, 0, 0, 100, 0);
  a.development = 40;
  a.publicOrder = 100;
  b.play();
  EXPECT_EQ(a.development, 44);  // politics 30 of hero 0
  EXPECT_EQ(a.gold, 20);
  EXPECT_EQ(b.experience(0), 0);
}

}  // namespace
}  // namespace zolga
