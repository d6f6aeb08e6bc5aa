#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A picture of every screen of the real game in one language, driven by the keyboard alone
# (bench/screen_tour.py is the tour): the title and the new game's menus, the first turn with
# the handbook, the chronicle, the standings and the window's keys, then a month from a slot
# written here (every command and dialog, a refused pick, a battle and its conquest, a
# computer's turn and its invasion), and a last conquest with the staff roll.
#
#   bench/screen_tour.sh GAME_DIR LOCALE OUTDIR [ZOOM]
#
# LOCALE goes to the game as LANG (LANGUAGE and LC_ALL empty), so the tour also shows that
# the desktop's language is followed: ja_JP.UTF-8, en_US.UTF-8, zh_CN.UTF-8, zh_TW.UTF-8,
# ko_KR.UTF-8, de_DE.UTF-8, fr_FR.UTF-8. OUTDIR gets NN-name.png for each screen (the
# display cut to its windows) and trace.txt, the game's trace. A screen that does not come
# is named on standard error, and the status is 1. Needs Xvfb, openbox, xdotool and
# ImageMagick; each run has a display, a home and settings of its own, so runs may go side
# by side.
set -euo pipefail
game_dir="$(cd "$1" && pwd)"
locale="$2"
out="$(mkdir -p "$3" && cd "$3" && pwd)"
zoom="${4:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"

pids=()
work="$(mktemp -d)"
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A screen with room for the window at the zoom and the side windows beside it.
case "$zoom" in
  1) screen=1280x1024x24 ;;
  2) screen=1920x1200x24 ;;
  *) screen=2560x1600x24 ;;
esac
Xvfb -displayfd 5 -screen 0 "$screen" -br -nolisten tcp 5>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

home="$work/home"
mkdir -p "$home/data/zolga" "$home/config" "$work/runtime"
chmod 700 "$work/runtime"
# Slot 1: a month in which every command comes; slot 2: the last country to conquer.
/usr/bin/python3 -c "import sys; sys.path.insert(0, '$root/bench'); import game_keys as k
open('$home/data/zolga/SaveData1.Dat', 'w', newline='').write(k.month_slot())
open('$home/data/zolga/SaveData2.Dat', 'w', newline='').write(k.last_conquest_slot())"
rm -f "$out"/[0-9][0-9]-*.png
: > "$out/trace.txt"
env -u LC_MESSAGES HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_RUNTIME_DIR="$work/runtime" LANG="$locale" LANGUAGE= LC_ALL= ZOLGA_TRACE=1 SDL_AUDIODRIVER=dummy \
  "$game_dir/zolga" 2>"$out/trace.txt" &
game=$!
pids+=("$game")
GAME_PID="$game" TOUR_LOCALE="$locale" PYTHONPATH="$root/bench" /usr/bin/python3 "$root/bench/screen_tour.py" "$out/trace.txt" "$out" "$zoom"
