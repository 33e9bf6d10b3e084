# Helpers for the end-to-end cases: a private Xvfb display, the real game in
# it, xdotool for the mouse, ImageMagick for screenshots. Each case sources
# this file, calls e2e_start, and everything it started is stopped on exit.

: "${ZANTER:?set ZANTER to the zanter executable}"
E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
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

# Starts Xvfb and the game; sets WID to the main window.
e2e_start() {
    local fifo="$E2E_TMP/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
    E2E_PIDS+=($!)
    local display
    read -r -t 10 display <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$display"
    env -u QT_QPA_PLATFORM "$ZANTER" >"$E2E_TMP/zanter.log" 2>&1 &
    ZANTER_PID=$!
    E2E_PIDS=("$ZANTER_PID" "${E2E_PIDS[@]}")
    WID=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zanter$' | head -n1)
    [ -n "$WID" ] || fail "the main window did not appear"
    sleep 0.3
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

wait_gone() { # title [seconds]
    local i
    for ((i = 0; i < ${2:-5} * 10; i++)); do
        [ -z "$(find_window "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}

# Inner size of a window, "WIDTHxHEIGHT".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Mouse on the main window's client area: click x y [button], move x y.
click_at() { xdotool mousemove --window "$WID" "$1" "$2" click "${3:-1}"; sleep 0.2; }
move_to() { xdotool mousemove --window "$WID" "$1" "$2"; sleep 0.2; }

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
