#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game with the keyboard alone while the Orca screen reader listens, and reports
# the share of the messages shown that Orca spoke, and what it said.
#
#   bench/orca_speech.sh GAME_DIR [ja|en] [OUT]
#
# Needs Xvfb, openbox, xdotool and dbus-launch; the Orca helper of the shared folder installs
# orca, speech-dispatcher, espeak-ng and at-spi2-core. Every utterance lands in OUT/spoken.txt,
# each message the game showed in OUT/shown.txt. Not part of the tests: it hears Orca, whose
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
orca_pid=$("$orca_helper" "$out")
pids+=("$orca_pid")

home="$out/home"
mkdir -p "$home"
: > "$out/trace.txt"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" LANGUAGE="$lang" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ZOLGA_TRACE=1 SDL_AUDIODRIVER=dummy \
  "$game_dir/zolga" --mute --lang "$lang" 2>"$out/trace.txt" &
game=$!
pids+=("$game")

phase() { grep -o 'phase [0-9]*' "$out/trace.txt" | tail -n 1 | cut -d' ' -f2; }
wait_phase() {
  for _ in $(seq 1 600); do [ "$(phase)" = "$1" ] && return 0; sleep 0.1; done
  echo "the game did not reach phase $1 (at $(phase))" >&2
  return 1
}
# A key as a finger types it: down, a moment, up.
key() {
  xdotool keydown "$1"
  sleep 0.08
  xdotool keyup "$1"
  sleep 0.6
}

wait_phase 0
sleep 2
key 1          # はじめから
key 1          # the first scenario
key 1; key Return   # the force of country 1
key 1          # 可
key 1          # the first level
wait_phase 4
sleep 3
key 1          # 内政
key 1          # 土地開発
key 1          # 可
sleep 2
key Return     # ＯＫ
sleep 1
key 2          # 軍事
key 2          # 徴兵
sleep 1
key Right; key Right; key End; key Home; key Right
key Return     # ＯＫ of the dialog
sleep 1
key 1          # 可
sleep 2
sleep 8        # the computers' turns

grep '^zolga: message ' "$out/trace.txt" | sed 's/^zolga: message //' | grep -v '^$' > "$out/shown.txt" || true
python3 - "$out" <<'PY'
import sys, re, unicodedata
out = sys.argv[1]
spoken = open(out + "/spoken.txt", encoding="utf-8").read()
# Orca speaks full-width signs as their narrow forms and ends sentences with a stop.
norm = lambda s: re.sub(r"[\s.]+", "", unicodedata.normalize("NFKC", s))
said = norm(spoken)
shown = [l.strip() for l in open(out + "/shown.txt", encoding="utf-8") if l.strip()]
heard = [m for m in shown if norm(m) in said]
print(f"messages shown: {len(shown)}, spoken: {len(heard)} ({100 * len(heard) / max(len(shown), 1):.0f} %)")
for m in shown:
    print(("  spoken  " if m in heard else "  MISSED  ") + m)
PY
