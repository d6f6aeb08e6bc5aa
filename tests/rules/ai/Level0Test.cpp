// SPDX-License-Identifier: GPL-3.0-or-later
// Level 0, "賢くない".
#include <gtest/gtest.h>

#include <tuple>

#include "Board.h"
#include "model/Borders.h"

namespace zolga {
namespace {

using test::Board;

auto Figures(const Country& c) {
  return std::make_tuple(c.owner, c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training, c.king,
                         c.truceMonths);
}

// Country 11 (index 10) on the front: enemy country 9 (index 8) and four own neighbours,
// every one with as many soldiers as country 11 itself, so nobody is weaker.
struct HireCase {
  const char* name;
  int soldiers, gold, food, training;
  int soldiersAfter, goldAfter, trainingAfter, draws;
};

class LevelZeroHire : public ::testing::TestWithParam<HireCase> {};

TEST_P(LevelZeroHire, TheFrontHiresWithAllGoldAbove1000) {
  const HireCase c = GetParam();
  Board b(0, 10, "00000000100000000000");
  for (int j : {8, 9, 11, 12, 14}) b.put(j, c.soldiers);
  Country& a = b.put(10, c.soldiers, 0, c.gold, c.food);
  a.training = c.training;
  b.queue(4, 0.9);  // both domestic chances fail
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.soldiers, c.soldiersAfter);
  EXPECT_EQ(a.gold, c.goldAfter);
  EXPECT_EQ(a.training, c.trainingAfter);
  EXPECT_EQ(a.food, c.food);
  EXPECT_EQ(b.draws(), c.draws);
  EXPECT_EQ(b.at(8).soldiers, c.soldiers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelZeroHire,
    ::testing::Values(
        // 1900 recruits for 19000 gold, of whom 1401 are lost above 9999.
        HireCase{"short499", 9500, 20000, 5000, 50, 9999, 1000, 46, 4},
        // Gold 1005 buys no soldier: the turn is spent without any change.
        HireCase{"goldBuysNothing", 500, 1005, 5000, 40, 500, 1005, 40, 0},
        // The blend in double precision in the order written: 6/7 x 30 + 1/7 x 30 is
        // just below 30.
        HireCase{"blendRoundsDown", 6, 1010, 0, 30, 7, 1000, 29, 0}),
    test::ByName());

TEST(LevelZero, AFrontCountryWithNothingToBuyChangesNothing) {
  Board b(0, 10, "00000000100000000000");
  for (int j : {8, 9, 11, 12, 14}) b.put(j, 500 + j);
  Country& a = b.put(10, 500, 9, 1005, 5000);
  a.training = 40;
  a.development = 30;
  a.publicOrder = 30;
  const Country before = a;
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(Figures(a), Figures(before));
  EXPECT_EQ(b.experience(9), 0);
  EXPECT_EQ(b.draws(), 0);
}

// Behind the front with a weak neighbour: the king moves to a kingless neighbour nearest
// index 10, half of everything to the weakest neighbour.
struct ShareCase {
  const char* name;
  int acting;
  int crownedNeighbour;  // a neighbour that already has a king, or -1
  int weakest;
  int destination;  // where the king goes; -1 when nothing moves
};

class LevelZeroShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(LevelZeroShare, TheKingGoesNearestIndexTenAndHalfOfEverythingToTheWeakest) {
  const ShareCase c = GetParam();
  Board b(0, c.acting, "00000000000000000000");
  for (int j : BorderTable[static_cast<std::size_t>(c.acting)]) b.put(j, j == c.weakest ? 50 : 400, 0, 100, 100);
  if (c.crownedNeighbour >= 0) b.at(c.crownedNeighbour).king = 8;
  Country& a = b.put(c.acting, 1001, 6, 1001, 3001);
  const Country before = a;
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(b.draws(), 0);
  if (c.destination < 0) {
    EXPECT_EQ(Figures(a), Figures(before));
    EXPECT_EQ(b.at(c.weakest).soldiers, 50);
    return;
  }
  EXPECT_EQ(b.at(c.destination).king, 6);
  EXPECT_EQ(a.king, 0);
  const Country& w = b.at(c.weakest);
  EXPECT_EQ(w.soldiers, 50 + 500);
  EXPECT_EQ(w.gold, 100 + 500);
  EXPECT_EQ(w.food, 100 + 1500);
  EXPECT_EQ(a.soldiers, 501);
  EXPECT_EQ(a.gold, 501);
  EXPECT_EQ(a.food, 1501);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelZeroShare,
    ::testing::Values(
        // Country 13: neighbours 10, 11 and 16; index 10 is nearest and comes first.
        ShareCase{"country13", 12, -1, 16, 10},
        // Country 11 has a king: nothing moves at all, although index 11 and 16 are free.
        ShareCase{"country13CrownedFirst", 12, 10, 16, -1},
        // Country 11: index 9 and 11 are equally near; the first stays.
        ShareCase{"tieKeepsTheFirst", 10, -1, 14, 9},
        ShareCase{"tieWithTheFirstCrowned", 10, 9, 14, 11},
        // Country 16: from index 3 to 13, nearer than 14.
        ShareCase{"country16", 15, -1, 18, 13}, ShareCase{"country16Crowned13", 15, 13, 18, 14},
        // The king's country and the weakest may be one.
        ShareCase{"country1", 0, -1, 1, 1}),
    test::ByName());

TEST(LevelZero, SharingLosesWhatThePoorerNeighbourCannotHold) {
  Board b(0, 0, "00000000000000000000");
  b.put(1, 100, 0, 99800, 99000);
  Country& a = b.put(0, 1000, 0, 1000, 4000);
  b.play();
  EXPECT_EQ(b.at(1).soldiers, 600);
  EXPECT_EQ(b.at(1).gold, 99999);
  EXPECT_EQ(b.at(1).food, 99999);
  EXPECT_EQ(a.gold, 500);
  EXPECT_EQ(a.food, 2000);
}

// Country 11 on the front against the weakest neighbour, country 9 (index 8).
struct AttackCase {
  const char* name;
  int owner9;  // owner of index 8
  int truce9;
  int soldiers9;
  int food;
  int king;
  enum { Invades, Trains, Supports, Domestic } outcome;
};

class LevelZeroAttack : public ::testing::TestWithParam<AttackCase> {};

TEST_P(LevelZeroAttack, TheWeakestNeighbourDecides) {
  const AttackCase c = GetParam();
  Board b(0, 10, "00000000000010000000");  // index 12 is the enemy that puts it on the front
  for (int j : {9, 11, 12, 14}) b.put(j, 900);
  b.put(8, c.soldiers9).truceMonths = c.truce9;
  b.at(8).owner = c.owner9;
  Country& a = b.put(10, 900, c.king, 0, c.food);
  a.training = 50;
  b.queue(4, 0.9);
  b.play();
  switch (c.outcome) {
    case AttackCase::Invades:
      EXPECT_TRUE(b.invaded(8));
      EXPECT_EQ(a.food, c.food - 1800);
      EXPECT_EQ(b.draws(), 0);
      break;
    case AttackCase::Trains:
      EXPECT_TRUE(b.advanced());
      EXPECT_GT(a.training, 50);
      EXPECT_EQ(b.draws(), 0);
      break;
    case AttackCase::Supports:
      EXPECT_TRUE(b.advanced());
      EXPECT_EQ(a.soldiers, 600);
      EXPECT_EQ(b.at(8).soldiers, c.soldiers9 + 300);
      EXPECT_EQ(b.draws(), 0);
      break;
    case AttackCase::Domestic:
      EXPECT_TRUE(b.advanced());
      EXPECT_EQ(a.soldiers, 900);
      EXPECT_EQ(b.at(8).soldiers, c.soldiers9);
      EXPECT_NE(b.s.targetCountry, 8);
      EXPECT_EQ(b.draws(), 4);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelZeroAttack,
    ::testing::Values(AttackCase{"weakerEnemy", 1, 0, 899, 1801, 5, AttackCase::Invades},
                      AttackCase{"weakerEnemyNoFood", 1, 0, 899, 1800, 5, AttackCase::Trains},
                      // With a truce the weakest enemy is spared and the stronger
                      // enemy country 13 is not considered.
                      AttackCase{"weakestUnderTruce", 1, 1, 10, 5000, 5, AttackCase::Domestic},
                      AttackCase{"ownWeakNeighbour", 0, 0, 449, 5000, 5, AttackCase::Supports},
                      AttackCase{"ownNeighbourHalfAsStrong", 0, 0, 450, 5000, 5, AttackCase::Domestic},
                      AttackCase{"ownWeakNeighbourLeaderKing", 0, 0, 449, 5000, 2, AttackCase::Domestic}),
    test::ByName());

// Behind the front with no weak neighbour: the two chances, the food sale, training.
struct DomesticCase {
  const char* name;
  double r1, r2, r3, r4;
  int soldiers, food;
  int publicOrderAfter, developmentAfter, goldAfter, foodAfter;
};

class LevelZeroDomestic : public ::testing::TestWithParam<DomesticCase> {};

TEST_P(LevelZeroDomestic, TwoChancesThenTheFoodSale) {
  const DomesticCase c = GetParam();
  Board b(0, 5, "00000000000000000000");
  b.put(4, c.soldiers);
  b.put(6, c.soldiers);
  Country& a = b.put(5, c.soldiers, 5, 5000, c.food);  // hero 5: politics 76, leadership 43
  a.publicOrder = 80;
  a.development = 60;
  b.queue({c.r1, c.r2, c.r3, c.r4});
  b.play();
  EXPECT_TRUE(b.advanced());
  EXPECT_EQ(a.publicOrder, c.publicOrderAfter);
  EXPECT_EQ(a.development, c.developmentAfter);
  EXPECT_EQ(a.gold, c.goldAfter);
  EXPECT_EQ(a.food, c.foodAfter);
  EXPECT_EQ(a.soldiers, c.soldiers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelZeroDomestic,
    ::testing::Values(DomesticCase{"publicOrder", 0.4, 0.3, 0, 0, 2000, 15000, 85, 60, 4200, 15000},
                      DomesticCase{"publicOrderChanceMissedThenDevelopment", 0.4, 0.2, 0.4, 0.41, 2000, 15000, 80, 68, 4880, 15000},
                      DomesticCase{"coinFails", 0.5, 0.9, 0.9, 0.9, 2000, 15000, 80, 60, 5500, 10000},
                      DomesticCase{"tooFewSoldiers", 0.0, 0.9, 0.0, 0.9, 1000, 15000, 80, 60, 5500, 10000},
                      DomesticCase{"nothingToSellTrains", 0.9, 0.9, 0.9, 0.9, 2000, 10000, 80, 60, 5000, 10000}),
    test::ByName());

TEST(LevelZero, BehindTheFrontWithNothingElseToDoItTrains) {
  Board b(0, 5, "00000000000000000000");
  b.put(4, 2000);
  b.put(6, 2000);
  Country& a = b.put(5, 2000, 0, 5000, 100);
  a.training = 95;
  b.queue(4, 0.9);
  b.play();
  EXPECT_EQ(a.training, 99);  // hero 0: combat 30, so +4
  EXPECT_EQ(a.gold, 5000);    // no hiring behind the front
  EXPECT_EQ(b.experience(0), 0);
}

}  // namespace
}  // namespace zolga
