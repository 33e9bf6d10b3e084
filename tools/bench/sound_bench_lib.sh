# Shared by the sound benchmarks: builds the game, starts a private PulseAudio
# server with a null sink and an Xvfb display, and stops both (by PID) on exit.
# Source it from tools/bench/sound_*.sh after `cd` to the repository root.

[ "$(id -u)" -eq 0 ] || { echo "run as root: PulseAudio is started without a session" >&2; exit 1; }
bash tools/setup.sh
cmake -S . -B build-bench-sound -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench-sound --target zanter -j"$(nproc)" >/dev/null
ZANTER=${ZANTER:-$PWD/build-bench-sound/game/zanter}

BENCH_TMP=$(mktemp -d)
BENCH_PIDS=()
bench_cleanup() {
    local pid i
    # SIGCONT too: a stopped server would hold its SIGTERM for ever.
    for pid in "${BENCH_PIDS[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" || true; done
    for pid in "${BENCH_PIDS[@]}"; do # until gone (or a zombie nobody reaps)
        for ((i = 0; i < 50; i++)); do
            [[ "$(ps -o stat= -p "$pid" 2>/dev/null)" =~ ^[^Z] ]] || break
            sleep 0.1
        done
    done
    rm -rf "$BENCH_TMP"
}
trap bench_cleanup EXIT

c++ -O2 -o "$BENCH_TMP/close_window" tests/e2e/close_window.cpp -lX11

# PulseAudio with a null sink; PULSE_SERVER points the game at it.
XDG_RUNTIME_DIR=$BENCH_TMP HOME=$BENCH_TMP pulseaudio --daemonize=yes --exit-idle-time=-1 \
    --disallow-exit -n --load="module-null-sink sink_name=nullsink" \
    --load="module-native-protocol-unix socket=$BENCH_TMP/native auth-anonymous=1" 2>/dev/null
PULSE_PID=$(cat "$BENCH_TMP/pulse/pid")
BENCH_PIDS+=("$PULSE_PID")
export PULSE_SERVER="unix:$BENCH_TMP/native"

mkfifo "$BENCH_TMP/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$BENCH_TMP/display" 2>/dev/null &
BENCH_PIDS+=($!)
read -r -t 10 display <"$BENCH_TMP/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
mkdir -m 700 "$BENCH_TMP/xdg"
export XDG_RUNTIME_DIR=$BENCH_TMP/xdg

# Starts the game; sets GAME_PID and GAME_WID. stderr goes to $1.
start_game() {
    "$ZANTER" >/dev/null 2>"$1" &
    GAME_PID=$!
    GAME_WID=$(timeout 20 xdotool search --sync --onlyvisible --pid "$GAME_PID" --name '^Zanter$' | head -n1)
}

# Starts a game and places S in box k (1..81): the click sound plays.
play_click() { # k
    local r=$((($1 - 1) / 9 + 1)) c=$((($1 - 1) % 9 + 1))
    xdotool mousemove --window "$GAME_WID" 443 118 click 1
    sleep 0.05
    xdotool mousemove --window "$GAME_WID" $(((160 + 575 * (c - 1) + 7) / 15 + 17)) \
        $(((130 + 575 * (r - 1) + 7) / 15 + 17)) click 1
}

# CPU time in nanoseconds used so far by all threads of a process.
cpu_ns() { # pid
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'
}
