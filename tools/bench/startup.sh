#!/usr/bin/env bash
# Start-up benchmark: time from launch to the mapped main window, and peak
# memory, over several runs under Xvfb, for the game and for a minimal Qt
# window built the same way. Prints the medians and their ratios.
# Usage: bash tools/bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
bash tools/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target zanter bench_minimal_window -j"$(nproc)" >/dev/null

tmp=$(mktemp -d)
fifo="$tmp/display"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
read -r -t 10 display <"$fifo"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

now_ms() { date +%s%3N; }

# One launch: prints "<ms to mapped window> <peak RSS in KiB>".
measure() {
    local exe=$1 start pid mapped
    start=$(now_ms)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Zanter$' >/dev/null 2>&1; do :; done
    mapped=$(now_ms)
    sleep 1 # let start-up settle before reading the peak
    local peak
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((mapped - start)) $peak"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for exe in build-bench/game/zanter build-bench/tools/bench/minimal_window/bench_minimal_window; do
    : >"$tmp/$(basename "$exe")"
    for ((i = 0; i < runs; i++)); do measure "$exe" >>"$tmp/$(basename "$exe")"; done
done

report() { # file column
    cut -d' ' -f"$2" "$tmp/$1" | median
}
gt=$(report zanter 1); gm=$(report zanter 2)
mt=$(report bench_minimal_window 1); mm=$(report bench_minimal_window 2)
printf '%-16s %12s %14s\n' "" "mapped (ms)" "peak RSS (KiB)"
printf '%-16s %12s %14s\n' "zanter" "$gt" "$gm"
printf '%-16s %12s %14s\n' "minimal window" "$mt" "$mm"
awk -v a="$gt" -v b="$mt" -v c="$gm" -v d="$mm" \
    'BEGIN {printf "ratio            %12.2f %14.2f\n", a / b, c / d}'
