#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game as a user runs it, from its game folder, on an X display:
#   - the time from launch to the window shown (median of 5 launches),
#   - the CPU taken while the game waits at the title menu with its music playing,
#     of the event thread, of every thread and of the whole process, with no pad and
#     again with SDL's virtual pad attached and untouched,
#   - the peak memory,
#   - the same waiting with the chronicle (F2) and the standings (F3) open, with the X
#     server's own share when the bench started it, and whether those windows stayed,
#   - the peak memory at the title, after the standings' chart (F3) and after the
#     handbook (F1),
# then, when desktop_bench is given, the same while it waits on the user's first turn,
# the pace of computer turns and the cost of a change of music track.
#
#   bench/measure_desktop.sh [--pulse] GAME_DIR [seconds idle] [path of desktop_bench]
#
# --pulse sends the sound to a PulseAudio server of the bench's own (a null sink on a
# private socket; needs the Debian packages pulseaudio and pulseaudio-utils), records
# five seconds of what reaches it and prints its level, so that a silent build shows
# as one, and counts the CPU the server itself takes while the game waits. Idle waits
# default to 60 s with --pulse and 20 s without.
#
# Without DISPLAY it starts its own Xvfb, of the size in SCREEN (default 1024x768x24).
# ZOLGA_ARGS are given to the game, e.g. ZOLGA_ARGS="--zoom 3" SCREEN=1920x1200x24 to
# measure the waiting at 3x. Needs xdotool.
set -euo pipefail
pulse=0
if [ "${1:-}" = "--pulse" ]; then
  pulse=1
  shift
fi
game_dir="$(cd "$1" && pwd)"
idle_s="${2:-$((pulse ? 60 : 20))}"
bench="${3:-}"
exe="$game_dir/zolga"

cleanups=()
cleanup() {
  for c in "${cleanups[@]}"; do eval "$c" || true; done
}
trap cleanup EXIT

runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cleanups+=("rm -rf '$runtime'")
# Settings of the measurement's own: a first start, nothing of the user's changed.
export XDG_CONFIG_HOME="$runtime/config"
# And saves and a lock of its own: a game the user has open is no second copy of this one.
export XDG_DATA_HOME="$runtime/data"
read -r -a game_args <<< "${ZOLGA_ARGS:-}"

if [ -z "${DISPLAY:-}" ]; then
  # A display number nobody else uses, as Xvfb itself picks it.
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768x24}" 3>"$runtime/display" >/dev/null 2>&1 &
  xserver=$!
  cleanups+=("kill $xserver")
  for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$runtime/display")"
fi

if [ "$pulse" = 1 ]; then
  pulse_dir="$runtime/pulse-server"
  mkdir -p "$pulse_dir"
  HOME="$pulse_dir" XDG_RUNTIME_DIR="$pulse_dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    -L "module-null-sink sink_name=out" \
    -L "module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" >"$pulse_dir/log" 2>&1 &
  server_pid=$!
  # Stopped first of all: the cleanups run in order.
  cleanups=("kill $server_pid; wait $server_pid 2>/dev/null" "${cleanups[@]}")
  export PULSE_SERVER="unix:$pulse_dir/native"
  export SDL_AUDIODRIVER=pulseaudio
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl info >/dev/null || { echo "the PulseAudio server did not start:"; cat "$pulse_dir/log"; exit 1; }
  echo "sound: a PulseAudio null sink at $PULSE_SERVER"
else
  echo "sound: the default output (${SDL_AUDIODRIVER:-any driver SDL finds})"
fi

now_ns() { date +%s%N; }

# Nanoseconds on the CPU of one thread, as the scheduler counts them.
thread_ns() { awk '{print $1}' "/proc/$1/task/$2/schedstat"; }
# Jiffies of the whole process, threads that ended included.
process_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat"; }
# Nanoseconds on the CPU of every thread of process $1 now alive, summed.
alive_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
# Nanoseconds of every thread now alive: id, time, name.
threads_ns() {
  for t in /proc/"$1"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(awk '{print $1}' "$t/schedstat")" "$(tr ' ' '_' <"$t/comm")"
  done
}

# The level of five seconds of what reaches the null sink, in dB of full scale.
record_level() {
  local raw="$runtime/recording.raw"
  timeout 10 parec -d out.monitor --format=s16le --rate=44100 --channels=2 --raw 2>/dev/null \
    | head -c $((44100 * 4 * 5)) >"$raw" || true
  od -An -v -t d2 -w2 "$raw" | awk '{s += $1 * $1; n++}
    END {if (n == 0 || s == 0) {print "music level over 5 s: silence"; exit}
         r = sqrt(s / n); printf "music level over 5 s: RMS %.0f of 32768 = %.1f dBFS\n", r, 20 * log(r / 32768) / log(10)}'
}

# CPU of process $1 over $2 s while it waits, its event thread being thread $1.
measure_waiting() {
  local pid="$1" secs="$2"
  local hz main0 main1 proc0 proc1 wall0 wall1 left server0 server1 procns0 procns1
  hz=$(getconf CLK_TCK)
  # The recording goes first: a listener would cost the sound server its own share.
  [ "$pulse" = 1 ] && record_level
  wall0=$(now_ns)
  main0=$(thread_ns "$pid" "$pid")
  proc0=$(process_ticks "$pid")
  [ -n "${xserver:-}" ] && xp0=$(process_ticks "$xserver")
  procns0=$(alive_ns "$pid")
  threads_ns "$pid" | sort >"$runtime/before"
  [ "$pulse" = 1 ] && server0=$(alive_ns "$server_pid")
  left=$(( wall0 + secs * 1000000000 - $(now_ns) ))
  [ "$left" -gt 0 ] && sleep "$(awk -v n="$left" 'BEGIN{printf "%.3f", n/1e9}')"
  main1=$(thread_ns "$pid" "$pid")
  proc1=$(process_ticks "$pid")
  [ -n "${xserver:-}" ] && xp1=$(process_ticks "$xserver")
  procns1=$(alive_ns "$pid")
  threads_ns "$pid" | sort >"$runtime/after"
  [ "$pulse" = 1 ] && server1=$(alive_ns "$server_pid")
  wall1=$(now_ns)
  local s
  s=$(awk -v n=$((wall1 - wall0)) 'BEGIN{printf "%.2f", n/1e9}')
  awk -v ns=$((main1 - main0)) -v s="$s" 'BEGIN{printf "event thread: %.1f ms on the CPU in %.1f s = %.3f %% of one core\n", ns/1e6, s, ns/1e7/s}'
  awk -v ns=$((procns1 - procns0)) -v s="$s" 'BEGIN{printf "its threads alive: %.1f ms on the CPU in %.1f s = %.3f %% of one core\n", ns/1e6, s, ns/1e7/s}'
  awk -v t=$((proc1 - proc0)) -v hz="$hz" -v s="$s" 'BEGIN{printf "whole process: %.2f s on the CPU in %.1f s = %.2f %% of one core\n", t/hz, s, 100*t/hz/s}'
  if [ "$pulse" = 1 ]; then
    awk -v ns=$((server1 - server0)) -v s="$s" 'BEGIN{printf "sound server: %.1f ms on the CPU in %.1f s = %.3f %% of one core\n", ns/1e6, s, ns/1e7/s}'
  fi
  echo "per thread, ms on the CPU in these $s s (and since the thread started):"
  join -a 2 -e 0 -o 2.3,1.2,2.2 "$runtime/before" "$runtime/after" \
    | awk '{printf "  %-16s %8.1f  (%.1f)\n", $1, ($3-$2)/1e6, $3/1e6}'
  grep -E 'VmHWM|VmRSS' "/proc/$pid/status" | sed 's/^/peak and present memory: /'
  if [ -n "${xserver:-}" ]; then
    awk -v t=$((xp1 - xp0)) -v hz="$hz" -v s="$s" 'BEGIN{printf "X server: %.2f s on the CPU in %.1f s = %.2f %% of one core\n", t/hz, s, 100*t/hz/s}'
  fi
}

echo "== launch to window shown =="
times=()
for i in 1 2 3 4 5; do
  t0=$(now_ns)
  "$exe" "${game_args[@]}" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
  t1=$(now_ns)
  times+=($(( (t1 - t0) / 1000000 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "launches (ms): ${times[*]}; median ${sorted[2]} ms"

echo "== waiting at the title for $idle_s s, the title music playing =="
"$exe" "${game_args[@]}" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.05; done
xdotool getwindowgeometry "$(xdotool search --onlyvisible --pid "$pid" | head -1)" | sed -n 's/^ *Geometry: /window: /p'
sleep 3  # the soundfont loaded, the first track going
measure_waiting "$pid" "$idle_s"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== waiting at the title for $idle_s s with a virtual pad attached and untouched =="
# SDL's virtual joystick, attached in the game through the FIFO it reads (ZOLGA_PAD_SCRIPT).
pad_fifo="$runtime/pad"
mkfifo "$pad_fifo"
ZOLGA_PAD_SCRIPT="$pad_fifo" "$exe" "${game_args[@]}" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.05; done
# Held open for reading and writing here, so that the line never waits for a reader (a
# build without the pad script never opens the FIFO).
exec 4<>"$pad_fifo"
echo "attach xbox" >&4
sleep 3
measure_waiting "$pid" "$idle_s"
kill "$pid"
wait "$pid" 2>/dev/null || true
exec 4>&-

# A key as a finger types it, to the game's window.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool keydown --window "$1" "$2"
  sleep 0.05
  xdotool keyup --window "$1" "$2"
}
# The X windows of the game's process, shown: their ids, sorted.
shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort | tr '\n' ' '; }
# Until the process shows $2 windows, or 10 s.
await_windows() {
  for _ in $(seq 200); do
    [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# The game started, its window shown and its soundfont loaded: sets pid and main_window.
launch() {
  "$exe" "${game_args[@]}" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.05; done
  main_window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  sleep 3
}

echo "== waiting at the title for $idle_s s with the chronicle (F2) and the standings (F3) open =="
launch
press "$main_window" F2
press "$main_window" F3
await_windows "$pid" 3 || echo "the side windows did not open"
sleep 1
before_ids=$(shown_windows "$pid")
measure_waiting "$pid" "$idle_s"
after_ids=$(shown_windows "$pid")
if [ "$before_ids" = "$after_ids" ]; then
  echo "side windows: the same X windows throughout ($after_ids)"
else
  echo "side windows: changed while waiting, from ($before_ids) to ($after_ids)"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== peak memory: the title, the standings' chart (F3), the handbook (F1) =="
launch
grep VmHWM "/proc/$pid/status" | sed 's/^/at the title: /'
press "$main_window" F3
await_windows "$pid" 2 || echo "the standings did not open"
standings=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$main_window" | head -1)
# The chart's page: a click on its tab, the second, just right of the first.
xdotool windowfocus --sync "$standings" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$standings")"
zoom_now=$(printf '%s\n' "${game_args[@]}" | awk 'p {print; exit} /^--zoom$/ {p = 1}')
xdotool mousemove --window "$standings" $(( ${zoom_now:-1} * 150 )) $(( ${zoom_now:-1} * 25 )) click 1
sleep 2
grep VmHWM "/proc/$pid/status" | sed 's/^/after the chart: /'
press "$main_window" F1
sleep 3
grep VmHWM "/proc/$pid/status" | sed 's/^/after the handbook too: /'
if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/memory-walk.png"; fi
kill "$pid"
wait "$pid" 2>/dev/null || true

if [ -n "$bench" ]; then
  echo "== waiting on the user's first turn for $idle_s s, its music playing =="
  "$bench" turn "$game_dir" $((idle_s + 30)) >"$runtime/turn.out" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q "user's turn" "$runtime/turn.out" && break; sleep 0.05; done
  cat "$runtime/turn.out"
  sleep 3
  measure_waiting "$pid" "$idle_s"
  kill "$pid"
  wait "$pid" 2>/dev/null || true

  echo "== a change of music track =="
  "$bench" tracks "$game_dir" 200
  echo "== computer-only play =="
  "$bench" turns "$game_dir" 60
  echo "== a change of zoom =="
  "$bench" zoom "$game_dir" 60
fi
