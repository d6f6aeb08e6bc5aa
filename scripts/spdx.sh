#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every source file, script and CMake file
# that has none yet (after a script's "#!" line); files that have one are left alone, so
# it can be run again whenever new files land. With --check it changes nothing and
# lists the files without the line, failing when there are any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
check=false
[ "${1:-}" = --check ] && check=true

files() {
  git ls-files -- src tests tools bench fuzz | grep -E '\.(cpp|h)$' || true
  git ls-files -- '*.sh' .ci/run '*CMakeLists.txt' '*.cmake'
}

missing=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  head -n 3 "$f" | grep -q "$spdx" && continue
  missing=$((missing + 1))
  if $check; then
    echo "$f"
    continue
  fi
  case "$f" in
    *.cpp | *.h) sed -i "1i // $spdx" "$f" ;;
    *)
      if head -c 2 "$f" | grep -q '^#!'; then
        sed -i "1a # $spdx" "$f"
      else
        sed -i "1i # $spdx" "$f"
      fi
      ;;
  esac
done < <(files | sort -u)

if $check && [ "$missing" -gt 0 ]; then
  echo "$missing file(s) without the SPDX line; run scripts/spdx.sh" >&2
  exit 1
fi
$check || echo "SPDX line added to $missing file(s)"
