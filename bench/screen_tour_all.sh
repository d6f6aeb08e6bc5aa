#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot tour (bench/screen_tour.sh) in every language the game speaks, side by
# side on displays of their own, and for each language contact sheets of its screens
# (ImageMagick's montage), thirty screens to a sheet, each captioned with its file.
#
#   bench/screen_tour_all.sh GAME_DIR OUTROOT [ZOOM]
#
# Writes OUTROOT/<locale>/<ZOOM>x/NN-name.png and OUTROOT/<locale>/<ZOOM>x/sheet-N.png, and
# each run's output in tour.log beside them. TOUR_JOBS (default 4) runs that go at once.
set -uo pipefail
game_dir="$1"
outroot="$2"
zoom="${3:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
locales=(ja_JP.UTF-8 en_US.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8 ko_KR.UTF-8 de_DE.UTF-8 fr_FR.UTF-8)

one() {
  local dir="$outroot/${1%%.*}/${zoom}x"
  mkdir -p "$dir"
  "$here/screen_tour.sh" "$game_dir" "$1" "$dir" "$zoom" >"$dir/tour.log" 2>&1
  local status=$?
  rm -f "$dir"/sheet-*.png
  # Thirty to a sheet, in the tour's order, each under its own name.
  mapfile -t shots < <(ls "$dir" | grep -E '^[0-9]{2}-.*\.png$')
  local n=0
  for ((i = 0; i < ${#shots[@]}; i += 30)); do
    n=$((n + 1))
    (cd "$dir" && montage -label '%t' -pointsize $((11 * zoom)) "${shots[@]:i:30}" \
      -tile 6x -geometry "$((500 * zoom))x$((460 * zoom))>+4+4" -background '#dddddd' "sheet-$n.png")
  done
  echo "${1%%.*} ${zoom}x: $(tail -1 "$dir/tour.log") (status $status, $n sheets)"
  return $status
}

failed=0
running=0
for l in "${locales[@]}"; do
  one "$l" &
  running=$((running + 1))
  if [ "$running" -ge "${TOUR_JOBS:-4}" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
