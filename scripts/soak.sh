#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long robustness runs, on demand: millions of random inputs, decades of computer
# play, and a longer fuzz of the save loader.
#   scripts/soak.sh [fuzz-seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh
cmake -S . -B build/soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLGA_SANITIZE=ON -DZOLGA_TOOLS=OFF -DZOLGA_DESKTOP=OFF >/dev/null
cmake --build build/soak -j"$(nproc)" --target test_robustness >/dev/null
export ZOLGA_MONKEY_SEEDS=60 ZOLGA_MONKEY_EVENTS=200000 ZOLGA_SOAK_MONTHS=50000
ctest --test-dir build/soak -R 'RandomInput|ComputerOnly|Transcript' -j"$(nproc)" --timeout 0 -V |
  grep -E 'events;|months,|Passed|Failed|tests passed|tests failed'
scripts/fuzz.sh "${1:-1800}"
