# Helpers for the end-to-end cases: a private Xvfb display, the real game in
# it, xdotool for the mouse, ImageMagick for screenshots, and a private
# PulseAudio server for the cases that listen. Each case sources this file,
# calls e2e_start, and everything it started is stopped on exit.

: "${ZANTER:?set ZANTER to the zanter executable}"
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d)
E2E_PIDS=()

# Until a process that is no child of ours (a daemon) has ended, or is a
# zombie that nobody reaps; five seconds at most.
wait_exit() { # pid
    local i
    for ((i = 0; i < 50; i++)); do
        [[ "$(ps -o stat= -p "$1" 2>/dev/null)" =~ ^[^Z] ]] || return 0
        sleep 0.1
    done
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        wait_exit "$pid"
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${E2E_KEEP:-}" ] && cp -r "$E2E_TMP" "$E2E_KEEP"
    exit 1
}

expect_eq() { # description actual expected
    [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"
    echo "ok - $1"
}

expect_ne() { # description actual unexpected
    [ "$2" != "$3" ] || fail "$1: got '$2'"
    echo "ok - $1"
}

# Starts Xvfb, with "openbox" also that window manager, and then the game;
# sets WID to the main window.
e2e_start() { # [openbox]
    local fifo="$E2E_TMP/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
    E2E_PIDS+=($!)
    local display
    read -r -t 10 display <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$display"
    E2E_WM=${1:-}
    [ "$E2E_WM" == openbox ] && start_openbox
    env -u QT_QPA_PLATFORM "$ZANTER" >"$E2E_TMP/zanter.log" 2>&1 &
    ZANTER_PID=$!
    E2E_PIDS=("$ZANTER_PID" "${E2E_PIDS[@]}")
    WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zanter$' | head -n1)
    [ -n "$WID" ] || fail "the main window did not appear"
    sleep 0.3
}

# openbox on the display, its own settings and nothing of the user's; back
# once it manages the screen.
start_openbox() {
    HOME="$E2E_TMP" XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable \
        >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS=($! "${E2E_PIDS[@]}")
    local i
    for ((i = 0; i < 50; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# The id of a visible window with exactly this title, or nothing.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

wait_window() { # title [seconds]
    local i w
    for ((i = 0; i < ${2:-5} * 10; i++)); do
        w=$(find_window "$1")
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# Until the command succeeds, tried every tenth of a second; status 1 once
# `seconds` have passed.
within() { # seconds command...
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}

no_window() { [ -z "$(find_window "$1")" ]; }
wait_gone() { within "${2:-5}" no_window "$1"; } # title [seconds]

# A window's place on the screen and inner size, "X Y WIDTH HEIGHT".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Inner size of a window, "WIDTHxHEIGHT".
window_size() { window_geometry "$1" | awk '{print $3 "x" $4}'; }

# 0 when window a lies above window b: the window manager's stacking list
# (bottom first) where there is one, else the X server's (top first).
above() { # a b
    local order
    if order=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null) && [[ $order == *"# 0x"* ]]; then
        order=$(tr -d ' ' <<<"${order#*# }" | tr ',' '\n' | tac)
    else
        order=$(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}')
    fi
    local a b
    a=$(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
    b=$(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

in_front() { above "$1" "$2" && echo yes || echo no; }

# Closes the main window as its close button does: openbox's Alt+F4, or
# without a window manager the WM_DELETE_WINDOW message that one would send.
# Back once the window has gone.
close_main_window() {
    if [ "${E2E_WM:-}" == openbox ]; then
        # Real key presses, which openbox sees: a key sent to a window would
        # reach the game alone. openbox can miss them just after a click, so
        # they are pressed again while the window stays.
        local try
        for ((try = 0; try < 5; try++)); do
            timeout 5 xdotool windowactivate --sync "$WID" 2>/dev/null || break
            xdotool key alt+F4
            wait_unmapped "$WID" 3 && return 0
        done
    else
        c++ -O2 -o "$E2E_TMP/close_window" "$E2E_DIR/close_window.cpp" -lX11 ||
            fail "could not build close_window"
        "$E2E_TMP/close_window" "$WID"
    fi
    wait_unmapped "$WID" 5 || fail "the main window did not close"
}

# Until the window is no longer on the screen, unmapped or destroyed.
unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
wait_unmapped() { within "$2" unmapped "$1"; } # window seconds

# Until the window has the keyboard focus; five seconds at most.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]; }
wait_focus() { within 5 has_focus "$1"; } # window

# Sets GAME_END to the game's exit status once it has ended, or to
# "running" after `seconds`. (Not in a subshell: only this shell can reap
# the game.)
await_game_end() { # seconds
    local i
    GAME_END=running
    for ((i = 0; i < $1 * 10; i++)); do
        if ! [[ "$(ps -o stat= -p "$ZANTER_PID")" =~ ^[^Z] ]]; then
            GAME_END=0
            wait "$ZANTER_PID" || GAME_END=$?
            return
        fi
        sleep 0.1
    done
}

# Mouse on the main window's client area: click x y [button], move x y.
click_at() { xdotool mousemove --window "$WID" "$1" "$2" click "${3:-1}"; sleep 0.2; }
move_to() { xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.2; }

# The Options dialog, opened by the settings button; sets DLG.
open_settings() {
    click_at 443 166
    DLG=$(wait_window Options) || fail "the Options dialog did not open"
}
dialog_click() { xdotool mousemove --window "$DLG" "$1" "$2" click 1; sleep 0.2; }
type_target() { # text
    dialog_click 228 102 # the target box
    xdotool key ctrl+a type "$1"
}

# The title of the Options dialog's refusal, as a regular expression.
REFUSAL="Where's your brain \\?\\?"

# Screenshot of one window into a PNG; prints its path.
shot() { # window name
    local file="$E2E_TMP/$2.png"
    import -window "$1" "$file" 2>/dev/null || fail "screenshot of $2"
    echo "$file"
}

# Colour of one pixel of a PNG as RRGGBB.
pixel() { # file x y
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# A private PulseAudio server with one null sink, its files in E2E_TMP; the
# game and parec reach it through PULSE_SERVER. The address is known before
# the server runs: call sound_server_address before e2e_start for a game that
# starts first, or start the server before e2e_start.
SOUND_DIR="$E2E_TMP/pulse-home"
sound_server_address() { export PULSE_SERVER="unix:$SOUND_DIR/native"; }

e2e_start_sound_server() {
    local dir=$SOUND_DIR
    mkdir -p -m 700 "$dir"
    local pid
    XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir HOME=$dir pulseaudio --daemonize=yes \
        --exit-idle-time=-1 --disallow-exit -n --load="module-null-sink sink_name=nullsink" \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        2>"$E2E_TMP/pulseaudio.log" && pid=$(cat "$dir/pulse/pid") ||
        fail "pulseaudio did not start: $(cat "$E2E_TMP/pulseaudio.log")"
    E2E_PIDS+=("$pid")
    sound_server_address
}

# Records what reaches the null sink, 22,050 Hz mono 16-bit, into SOUND_FILE
# until the case ends.
SOUND_FILE="$E2E_TMP/sound.raw"
record_sound() {
    parec --device=nullsink.monitor --rate=22050 --channels=1 --format=s16le --raw \
        --latency-msec=20 >"$SOUND_FILE" 2>"$E2E_TMP/parec.log" &
    E2E_PIDS=($! "${E2E_PIDS[@]}")
}

# An idle null sink hands its monitor data over in blocks: wait for a full
# second of it before judging the silence.
await_recording() {
    local i
    for ((i = 0; i < 100 && $(recorded_seconds) < 1; i++)); do sleep 0.1; done
    expect_ne "the recording runs" "$(recorded_seconds)" "0"
}

# Until something is heard; ten seconds at most.
await_sound() {
    local i
    for ((i = 0; i < 100 && $(audible_ms) == 0; i++)); do sleep 0.1; done
}

# Whole seconds recorded so far, at 44,100 bytes a second.
recorded_seconds() { echo $(($(stat -c %s "$SOUND_FILE") / 44100)); }

# Milliseconds of sound recorded so far: 10 ms windows (220 samples) whose
# loudness (root mean square) is above a quiet floor.
audible_ms() {
    od -An -v -td2 -w2 "$SOUND_FILE" |
        awk '{ sum += $1 * $1 } ++n == 220 { if (sum / n > 300 * 300) ms += 10; sum = n = 0 }
             END { print ms + 0 }'
}

# Box k of the board (1..81, row by row) clicked with a button (1 S, 3 O).
click_box() { # k [button]
    local r=$((($1 - 1) / 9)) c=$((($1 - 1) % 9))
    click_at $(((160 + 575 * c + 7) / 15 + 17)) $(((130 + 575 * r + 7) / 15 + 17)) "${2:-1}"
}

# The process id of the sound server that runs now.
sound_server_pid() { cat "$SOUND_DIR/pulse/pid"; }

# Stops the sound server where it stands, as a wedged one would. Its clients
# keep their connections and wait for answers that never come. The cleanup
# lets it go on first, or the ending signal would wait forever.
freeze_sound_server() {
    local pid
    pid=$(sound_server_pid)
    kill -STOP "$pid"
    trap "kill -CONT $pid 2>/dev/null; e2e_cleanup" EXIT
}
