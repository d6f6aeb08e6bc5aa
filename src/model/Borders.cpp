// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Borders.h"

#include <algorithm>

namespace zolga {

// The row remarks count countries from 1, the entries from 0: the row marked 2 is index 1 and
// borders indices 0, 2, 3 and 13. Each border stands in both rows, and an edit must keep it so,
// because bordersOf reads only a's row.
const std::array<std::vector<int>, kCountries> BorderTable = {{
    {1},                      // 1
    {0, 2, 3, 13},            // 2
    {1, 4},                   // 3
    {1, 4, 8, 14, 15},        // 4
    {2, 3, 5, 7},             // 5
    {4, 6},                   // 6
    {5, 7},                   // 7
    {4, 6, 8, 9},             // 8
    {3, 7, 9, 10, 14},        // 9
    {7, 8, 10},               // 10
    {8, 9, 11, 12, 14},       // 11
    {10, 12},                 // 12
    {10, 11, 16},             // 13
    {1, 15, 17},              // 14
    {3, 8, 10, 15},           // 15
    {3, 13, 14, 16, 17, 18},  // 16
    {12, 15, 18},             // 17
    {13, 15, 19},             // 18
    {15, 16, 19},             // 19
    {17, 18},                 // 20
}};

namespace {
// The same relation as a bit matrix, for the hot loops of the computer players.
struct Matrix {
  std::array<std::uint32_t, kCountries> rows{};
  // Bit b of row a is set when they border: row 0 holds only neighbour 1, so its value is 2.
  // Twenty countries fit in 32 bits.
  Matrix() {
    for (int a = 0; a < kCountries; ++a)
      for (int b : BorderTable[a]) rows[a] |= 1u << b;
  }
};
const Matrix& matrix() {
  // Built from BorderTable on the first call and kept, so the table must be initialised by then.
  static const Matrix m;
  return m;
}
}  // namespace

bool bordersOf(int a, int b) {
  // Keeps the array index in range and the shift below the width of the row.
  if (a < 0 || a >= kCountries || b < 0 || b >= kCountries) return false;
  return (matrix().rows[a] >> b) & 1u;
}

}  // namespace zolga
