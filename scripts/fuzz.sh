#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the save loader with libFuzzer for the given number of seconds (default 60),
# starting from the committed corpus of real saves and hand-made edge files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
scripts/deps.sh
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLGA_FUZZ=ON >/dev/null
if ! cmake --build build/fuzz -j"$(nproc)" --target fuzz_save_loader >build/fuzz/build.log 2>&1; then
  cat build/fuzz/build.log
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"
echo "== fuzzing the save loader for ${seconds} s =="
build/fuzz/fuzz/fuzz_save_loader -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$root/build/fuzz/" "$work" 2>&1 | grep -E '^(#|Done|stat::|==|SUMMARY|INFO: seed)' | tail -n 12
