// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_math.h"

#include <cmath>

namespace music {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
}  // namespace

double portableSin(double x) {
  // Reduce to [-pi, pi); floor is exact, so the reduction is too.
  x -= kTwoPi * std::floor((x + kPi) / kTwoPi);
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 12; ++n) {
    term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double portableExp(double x) {
  // Halve until small, sum the series, then square back up.
  int halvings = 0;
  while (x > 0.5 || x < -0.5) {
    x *= 0.5;
    ++halvings;
  }
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 20; ++n) {
    term *= x / static_cast<double>(n);
    sum += term;
  }
  for (int i = 0; i < halvings; ++i) sum *= sum;
  return sum;
}

}  // namespace music
