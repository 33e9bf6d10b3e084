#!/usr/bin/env bash
# Launches the real game again and again with a live sound server, plays the
# click (a new game, one letter), closes the main window as a window manager
# would at a random moment while the sound plays or the device is let go,
# and counts the launches that did not end with exit status 0. The server
# can also be missing ("none": the game is pointed where none listens) or
# stop answering ("stopped": SIGSTOP after the click, before the close).
# Usage (as root): bash tools/bench/sound_exit_loop.sh [launches] [live|none|stopped]
set -euo pipefail
cd "$(dirname "$0")/../.."
launches=${1:-500}
server=${2:-live}
[[ $server =~ ^(live|none|stopped)$ ]] || { echo "server: live, none or stopped" >&2; exit 2; }
source tools/bench/sound_bench_lib.sh
[ "$server" == none ] && export PULSE_SERVER="unix:$BENCH_TMP/none"

crashes=0 hangs=0 noisy=0
for ((i = 1; i <= launches; i++)); do
    start_game "$BENCH_TMP/stderr"
    if [ -z "$GAME_WID" ]; then
        echo "launch $i: no window" >&2
        hangs=$((hangs + 1))
        kill -KILL "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
        continue
    fi
    play_click $((RANDOM % 81 + 1))
    sleep "0.$(printf '%03d' $((RANDOM % 2500 / 10 * 10)))"
    [ "$server" == stopped ] && kill -STOP "$PULSE_PID"
    "$BENCH_TMP/close_window" "$GAME_WID"
    status=0
    timeout 20 tail --pid="$GAME_PID" -s 0.05 -f /dev/null || { hangs=$((hangs + 1)); kill -KILL "$GAME_PID"; }
    wait "$GAME_PID" || status=$?
    [ "$server" == stopped ] && kill -CONT "$PULSE_PID"
    if [ "$status" -ne 0 ]; then
        crashes=$((crashes + 1))
        echo "launch $i: exit status $status" >&2
    fi
    [ -s "$BENCH_TMP/stderr" ] && noisy=$((noisy + 1))
    [ $((i % 50)) -eq 0 ] && echo "$i launches: $crashes crashes, $hangs hangs"
done
echo "server $server, launches: $launches, crashes (exit status not 0): $crashes, hangs: $hangs, runs writing to stderr: $noisy"
