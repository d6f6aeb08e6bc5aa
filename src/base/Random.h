// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <random>

#include "base/Ports.h"

namespace zolga {

// The generator's draws are whole multiples of 2^-53: the largest of them lies just
// below 1, and between any two figures the draws come as close as a figure can tell.
inline constexpr double kDrawStep = 0x1.0p-53;
inline constexpr double kLargestDraw = 1.0 - kDrawStep;

// The game's generator: deterministic for a given seed, so a seeded game plays the
// same every time. Where the seed comes from is the caller's (the clock, or a test).
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::function<std::uint64_t()> seedSource) : seedSource_(std::move(seedSource)) {}
  void seedFromClock() override { seed(seedSource_()); }
  void seed(std::uint64_t s) { engine_.seed(s); }
  double next() override {
    // 53 random bits: uniform in [0, 1), the same on every platform.
    return static_cast<double>(engine_() >> 11) * kDrawStep;
  }

 private:
  std::function<std::uint64_t()> seedSource_;
  std::mt19937_64 engine_{0};
};

}  // namespace zolga
