// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbours a level-two country plans around.
#include <gtest/gtest.h>

#include <array>

#include "Board.h"
#include "ai/NeighbourAnalysis.h"

namespace zolga {
namespace {

using test::Board;
constexpr int X = kUnreached;

TEST(LeaderCountry, TheHighestIndexCountryOfTheForceRuledByAForceLeader) {
  Board b(2, 0, "00000000001111111111");
  b.at(2).king = 1;
  b.at(7).king = 3;  // a force leader, if not the force's own
  b.at(9).king = 5;
  b.at(12).king = 2;  // another force's
  EXPECT_EQ(LeaderCountry(b.s, 0), 7);
  EXPECT_EQ(LeaderCountry(b.s, 1), 12);
  EXPECT_EQ(LeaderCountry(b.s, 2), 0);  // a force without a leader king
}

TEST(LeaderDistances, CountBorderCrossingsThroughTheLeaderCountrysOwner) {
  Board b(2, 5, "00000000000000000000");
  EXPECT_EQ(LeaderDistances(b.s, 0), (std::array<int, kCountries>{0, 1, 2, 2, 3, 4, 5, 4, 3, 4, 4, 5, 5, 2, 3, 3, 4, 3, 4, 4}));
  EXPECT_EQ(b.s.currentCountry, 5);

  // Enemies at indices 4, 8, 12, 17 and 18 force the long way round to index 5, and
  // index 19, own but cut off, is never reached.
  Board cut(2, 5, "00001000100010000110");
  EXPECT_EQ(LeaderDistances(cut.s, 0),
            (std::array<int, kCountries>{0, 1, 2, 2, X, 8, 7, 6, X, 5, 4, 5, X, 2, 3, 3, 4, X, X, X}));
  EXPECT_EQ(cut.s.currentCountry, 5);

  // Measured from a country of another force, through that force's countries.
  Board other(2, 10, "11111000000000000000");
  EXPECT_EQ(LeaderDistances(other.s, 0),
            (std::array<int, kCountries>{0, 1, 2, 2, 3, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}));
}

// Country 16 (index 15) among own countries; the enemies at indices 4, 8 and 12 put its
// neighbours 3, 14 and 16 on the front, while 13, 17 and 18 border only own countries.
struct FrontCase {
  int soldiers3, soldiers14, soldiers16;
  int frontNeighbour;
};

class FrontNeighbour : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontNeighbour, IsTheWeakestOwnNeighbourOnTheFrontTheLowestIndexAmongEquals) {
  const FrontCase c = GetParam();
  Board b(2, 15, "00001000100010000000");
  b.put(3, c.soldiers3);
  b.put(14, c.soldiers14);
  b.put(16, c.soldiers16);
  b.put(13, 10);  // weaker, but behind the front
  b.put(17, 0);
  b.put(15, 5000, 1);
  const NeighbourAnalysis n = AnalyseNeighbours(b.s, b.acting);
  EXPECT_EQ(n.frontNeighbour, c.frontNeighbour);
  EXPECT_EQ(n.attackTarget, -1);  // no enemy next door
  EXPECT_EQ(n.towardLeader, -1);  // the leader's own country
  EXPECT_EQ(b.s.currentCountry, 15);
}

INSTANTIATE_TEST_SUITE_P(Soldiers, FrontNeighbour,
                         ::testing::Values(FrontCase{500, 500, 400, 16}, FrontCase{500, 500, 500, 3},
                                           FrontCase{600, 500, 500, 14}, FrontCase{600, 500, 499, 16}));

TEST(AttackTarget, IsTheWeakestEnemyNeighbourWithoutTruce) {
  // Country 11 (index 10) surrounded by two other forces.
  Board b(2, 10, "00000000120210200000");
  b.put(8, 300);
  b.put(9, 200);
  b.put(11, 200);
  b.put(12, 100).truceMonths = 1;
  b.put(14, 250);
  const NeighbourAnalysis n = AnalyseNeighbours(b.s, b.acting);
  EXPECT_EQ(n.attackTarget, 9);
  EXPECT_EQ(n.frontNeighbour, -1);  // no own neighbour
  EXPECT_EQ(n.towardLeader, -1);

  b.at(9).truceMonths = 3;
  EXPECT_EQ(AnalyseNeighbours(b.s, b.acting).attackTarget, 11);
  b.at(11).truceMonths = 2;
  EXPECT_EQ(AnalyseNeighbours(b.s, b.acting).attackTarget, 14);
}

struct TowardCase {
  const char* name;
  std::string_view owners;
  int acting;
  std::array<int, 2> leaderAt;  // countries ruled by heroes 1 and 3 (-1: nowhere)
  int towardLeader;
};

class TowardLeader : public ::testing::TestWithParam<TowardCase> {};

TEST_P(TowardLeader, IsTheOwnNeighbourNearestTheLeadersCountry) {
  const TowardCase c = GetParam();
  Board b(2, c.acting, c.owners);
  if (c.leaderAt[0] >= 0) b.at(c.leaderAt[0]).king = 1;
  if (c.leaderAt[1] >= 0) b.at(c.leaderAt[1]).king = 3;
  std::array<Country, kCountries> before = b.s.countries;
  EXPECT_EQ(AnalyseNeighbours(b.s, b.acting).towardLeader, c.towardLeader);
  EXPECT_EQ(b.s.currentCountry, c.acting);
  for (int i = 0; i < kCountries; ++i) EXPECT_EQ(b.at(i).king, before[static_cast<std::size_t>(i)].king);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TowardLeader,
    ::testing::Values(
        TowardCase{"leadersOwnCountry", "00000000000000000000", 4, {4, -1}, -1},
        TowardCase{"nextToTheLeader", "00000000000000000000", 7, {4, -1}, 4},
        // Indices 8 and 14 both lie one step from index 10: the lower wins.
        TowardCase{"tieGoesToTheLowerIndex", "00000000000000000000", 3, {10, -1}, 8},
        // Two leader countries: distances from the higher, index 10, where index 3 is
        // nearest; from index 0 it would have been index 0 itself.
        TowardCase{"higherLeaderCountryCounts", "00000000000000000000", 1, {0, 10}, 3},
        // No leader anywhere: distances from index 0.
        TowardCase{"noLeaderCountryZeroOwn", "00000000000000000000", 3, {-1, -1}, 1},
        TowardCase{"noLeaderCountryZeroForeign", "10000000000000000000", 3, {-1, -1}, -1},
        // Indices 17 and 19, cut off from the leader by enemies at 13, 15 and 18.
        TowardCase{"cutOff", "00000000000001010010", 19, {4, -1}, -1},
        // The long way round index 4, 8 and 12 from index 0 to index 5: via index 6.
        TowardCase{"longWayRound", "00001000100010000000", 5, {0, -1}, 6}),
    test::ByName());

}  // namespace
}  // namespace zolga
