#!/usr/bin/env bash
# Measures the game as a user runs it, from its game folder, on an X display:
#   - the time from launch to the window shown (median of 5 launches),
#   - the CPU taken while the game waits at the title menu with its music playing,
#     of the event thread and of the whole process,
#   - the peak memory,
# then, when desktop_bench is given, the pace of computer turns and the cost of a change
# of music track.
#
#   bench/measure_desktop.sh GAME_DIR [seconds idle, default 20] [path of desktop_bench]
#
# Without DISPLAY it starts its own Xvfb, of the size in SCREEN (default 1024x768x24).
# ZOLGA_ARGS are given to the game, e.g. ZOLGA_ARGS="--zoom 3" SCREEN=1920x1200x24 to
# measure the waiting at 3x. Needs xdotool.
set -euo pipefail
game_dir="$(cd "$1" && pwd)"
idle_s="${2:-20}"
bench="${3:-}"
exe="$game_dir/zolga"

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 "${SCREEN:-1024x768x24}" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  sleep 1
fi
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# Settings of the measurement's own: a first start, nothing of the user's changed.
export XDG_CONFIG_HOME="$runtime/config"
read -r -a game_args <<< "${ZOLGA_ARGS:-}"

now_ns() { date +%s%N; }

# Nanoseconds on the CPU of one thread, as the scheduler counts them.
thread_ns() { awk '{print $1}' "/proc/$1/task/$2/schedstat"; }
# Jiffies of the whole process, threads that ended included.
process_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat"; }
# Nanoseconds of every thread now alive, with its name.
threads_ns() {
  for t in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(awk '{print $1}' "$t/schedstat")" "$(cat "$t/comm")"
  done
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
hz=$(getconf CLK_TCK)
main0=$(thread_ns "$pid" "$pid")
proc0=$(process_ticks "$pid")
threads_ns "$pid" | sort -k2 > "$runtime/before"
sleep "$idle_s"
main1=$(thread_ns "$pid" "$pid")
proc1=$(process_ticks "$pid")
threads_ns "$pid" | sort -k2 > "$runtime/after"
awk -v ns=$((main1 - main0)) -v s="$idle_s" 'BEGIN{printf "event thread: %.1f ms on the CPU in %d s = %.3f %% of one core\n", ns/1e6, s, ns/1e7/s}'
awk -v t=$((proc1 - proc0)) -v hz="$hz" -v s="$idle_s" 'BEGIN{printf "whole process: %.2f s on the CPU in %d s = %.2f %% of one core\n", t/hz, s, 100*t/hz/s}'
echo "per thread (ms in $idle_s s):"
join -1 2 -2 2 "$runtime/before" "$runtime/after" | awk '{printf "  %-16s %8.1f\n", $1, ($3-$2)/1e6}'
grep -E 'VmHWM|VmRSS' "/proc/$pid/status" | sed 's/^/peak and present memory: /'
kill "$pid"
wait "$pid" 2>/dev/null || true

if [ -n "$bench" ]; then
  echo "== a change of music track =="
  "$bench" tracks "$game_dir" 200
  echo "== computer-only play =="
  "$bench" turns "$game_dir" 60
  echo "== a change of zoom =="
  "$bench" zoom "$game_dir" 60
fi
rm -rf "$runtime"
