#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds zolga and starts it from its game folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh --run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j"$(nproc)" --target zolga
exec build/release/game/zolga "$@"
