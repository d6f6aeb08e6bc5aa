// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deterministic randomness for the pictures: a seeded generator and fractal
// value noise. Both are our own code so the pictures come out the same on
// every machine and every run.
#include <cstdint>

namespace pictures {

// SplitMix64: tiny, fast and with a fixed, documented output sequence.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // Uniform in [0, 1).
  double unit();
  // Uniform whole number in [lo, hi].
  int range(int lo, int hi);

 private:
  std::uint64_t state_;
};

// Smooth value noise on an integer lattice, roughly in [-1, 1].
double valueNoise(double x, double y, std::uint32_t seed);

// Fractal sum of `octaves` layers of value noise, each twice as fine and half
// as strong as the one before; roughly in [-1, 1].
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

}  // namespace pictures
