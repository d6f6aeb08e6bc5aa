#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds zolga and runs every test: once as a normal build with warnings as errors,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLGA_WERROR=ON "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 900
}

echo "== normal build =="
run_suite build/release
echo "== sanitizers =="
# Under X11 the system's libdbus and libfontconfig keep caches to the end: not our leaks.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  run_suite build/sanitize -DZOLGA_SANITIZE=ON
echo "== fuzzing =="
scripts/fuzz.sh "${ZOLGA_FUZZ_SECONDS:-60}"
