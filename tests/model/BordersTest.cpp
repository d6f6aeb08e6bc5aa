// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "model/Borders.h"

namespace zolga {
namespace {

// The borders in country numbers, as the map shows them.
const std::set<std::pair<int, int>> kBorders = {
    {1, 2},   {2, 3},   {2, 4},   {2, 14},  {3, 5},   {4, 5},   {4, 9},   {4, 15},  {4, 16},
    {5, 6},   {5, 8},   {6, 7},   {7, 8},   {8, 9},   {8, 10},  {9, 10},  {9, 11},  {9, 15},
    {10, 11}, {11, 12}, {11, 13}, {11, 15}, {12, 13}, {13, 17}, {14, 16}, {14, 18}, {15, 16},
    {16, 17}, {16, 18}, {16, 19}, {17, 19}, {18, 20}, {19, 20}};

// Folds the result of bordersOf into 0 or 1, so the tests compare plain numbers. Both operands are
// zero-based indices, one less than the country numbers in kBorders.
int Adjacent(int a, int b) { return bordersOf(a, b) ? 1 : 0; }

TEST(Borders, ExactlyTheThirtyThreeBordersBothWays) {
  ASSERT_EQ(kBorders.size(), 33u);
  for (int a = 0; a < kCountries; ++a) {
    for (int b = 0; b < kCountries; ++b) {
      // kBorders holds each pair once, smaller number first, so the indices are ordered and raised
      // by one: a = 3, b = 1 looks up {2, 4}. Walking both orders of a and b also proves the
      // relation symmetric.
      const bool expected = kBorders.count({std::min(a, b) + 1, std::max(a, b) + 1}) > 0;
      EXPECT_EQ(Adjacent(a, b), expected ? 1 : 0) << a + 1 << "-" << b + 1;
    }
  }
}

TEST(Borders, ListsAreAscendingAndTheGraphIsConnected) {
  for (const auto& list : BorderTable) EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  std::set<int> reached = {0};
  std::vector<int> todo = {0};
  while (!todo.empty()) {
    const int a = todo.back();
    todo.pop_back();
    // Flood fill from country 1: insert reports true only on the first visit, so each country is
    // queued once and the loop ends despite the cycles in the graph.
    for (int b : BorderTable[static_cast<std::size_t>(a)])
      if (reached.insert(b).second) todo.push_back(b);
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(kCountries));
  EXPECT_EQ(BorderTable[0].size(), 1u);
  EXPECT_EQ(BorderTable[15].size(), 6u);  // country 16 has the most
}

TEST(Borders, OperandsOutsideTheTableAndACountryWithItselfGiveZero) {
  // Index 20 is one past the last country, and -1 one before the first.
  struct Case {
    int a, b;
  } cases[] = {{0, -1}, {-1, 0}, {20, 1}, {1, 20}, {5, 5}};
  for (const Case& c : cases) EXPECT_EQ(Adjacent(c.a, c.b), 0) << c.a << "-" << c.b;
}

TEST(Borders, CloseMarkersThatAreNoNeighbours) {
  for (auto [a, b] : {std::pair{3, 4}, {14, 15}, {18, 19}}) EXPECT_EQ(Adjacent(a - 1, b - 1), 0);
}

}  // namespace
}  // namespace zolga
