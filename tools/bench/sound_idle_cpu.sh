#!/usr/bin/env bash
# CPU the game and the sound server use while nobody plays: the game starts,
# the click plays once (a new game, one letter), then nothing happens. Prints
# the CPU time of both processes over two 10 s windows: right after the click
# (the sound and the device's short linger fall in it) and the 10 s after
# that. The baseline starts a game without placing a letter: no sound, but the
# game clock ticks as it does after the click.
# Usage (as root): bash tools/bench/sound_idle_cpu.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}
source tools/bench/sound_bench_lib.sh

# CPU milliseconds of both processes over 10 s: "<game> <server>".
cpu_over_10s() {
    local game0 server0
    game0=$(cpu_ns "$GAME_PID")
    server0=$(cpu_ns "$PULSE_PID")
    sleep 10
    echo "$((($(cpu_ns "$GAME_PID") - game0) / 1000000)) $((($(cpu_ns "$PULSE_PID") - server0) / 1000000))"
}

close_game() {
    "$BENCH_TMP/close_window" "$GAME_WID"
    wait "$GAME_PID" || true
}

echo "CPU ms over 10 s (game, sound server); 100 ms = 1 % of one core"
for ((i = 1; i <= runs; i++)); do
    start_game /dev/null
    sleep 2
    xdotool mousemove --window "$GAME_WID" 443 118 click 1 # new game, no letter
    echo "run $i: baseline, no sound: $(cpu_over_10s)"
    close_game
    start_game /dev/null
    sleep 2
    play_click 41
    after=$(cpu_over_10s)
    echo "run $i: right after the click: $after; the 10 s after that: $(cpu_over_10s)"
    close_game
done
