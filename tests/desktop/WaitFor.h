// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for the audio threads: true as soon as `done`, false after the limit.
#include <chrono>
#include <functional>
#include <thread>

namespace zolga::test {

inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

}  // namespace zolga::test
