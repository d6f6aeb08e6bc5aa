#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a round of the game with the keyboard alone while the Orca screen reader listens
# (bench/orca_play.py drives it), and reports the share of the messages shown that Orca
# spoke within 2 s, and what it said as Tab went over the menu's buttons.
#
#   bench/orca_speech.sh GAME_DIR [ja|en] [OUT]
#
# Needs Xvfb, openbox, xdotool and dbus-launch; the Orca helper of the shared folder installs
# orca, speech-dispatcher, espeak-ng and at-spi2-core. Every utterance lands in OUT/spoken.txt,
# both with the time they came in OUT/heard.txt. Not part of the tests: it hears Orca, whose
# pace is its own.
set -euo pipefail
game_dir="$(cd "$1" && pwd)"
lang="${2:-ja}"
out="$(mkdir -p "${3:-$(mktemp -d)}" && cd "${3:-.}" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
orca_helper="${ORCA_HELPER:-$root/../shared/a11y/orca-headless.sh}"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# ZOLGA_DISPLAY=N takes display :N; otherwise the server picks a free one.
if [ -n "${ZOLGA_DISPLAY:-}" ]; then
  Xvfb ":$ZOLGA_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  echo "$ZOLGA_DISPLAY" > "$out/display"
  for _ in $(seq 1 100); do xdpyinfo -display ":$ZOLGA_DISPLAY" >/dev/null 2>&1 && break; sleep 0.1; done
else
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$out/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do [ -s "$out/display" ] && break; sleep 0.1; done
fi
export DISPLAY=":$(cat "$out/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
# There is one Orca per user, and the helper replaces any that runs: wait for another
# round (of this or any other checkout) to end first.
for _ in $(seq 1 600); do pgrep -x orca >/dev/null || break; sleep 1; done
orca_pid=$("$orca_helper" "$out")
pids+=("$orca_pid")

home="$out/home"
mkdir -p "$home/data/zolga"
# The slot the round loads: a game set so that every command, an attack, a conquest and a
# defence come within the first month.
/usr/bin/python3 "$root/bench/orca_play.py" --slot "$home/data/zolga/SaveData1.Dat"
: > "$out/trace.txt"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" LANGUAGE="$lang" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ZOLGA_TRACE=1 SDL_AUDIODRIVER=dummy \
  "$game_dir/zolga" --mute --lang "$lang" 2>"$out/trace.txt" &
game=$!
pids+=("$game")
/usr/bin/python3 "$root/bench/orca_play.py" "$out" "$lang"
kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended during the round (replaced by another?): measure again" >&2; exit 1; }
