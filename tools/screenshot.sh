#!/usr/bin/env bash
# Takes the README's screenshot of the main window, a few moves into a game.
# Usage: bash tools/screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target zanter -j"$(nproc)" >/dev/null
export ZANTER="$build/game/zanter"
source tests/e2e/lib.sh
e2e_start

box_centre() { # box number -> "x y" in the window
    local c=$((($1 - 1) % 9)) r=$((($1 - 1) / 9))
    echo "$(((160 + 575 * c + 7) / 15 + 17)) $(((130 + 575 * r + 7) / 15 + 17))"
}
place() { # box button
    read -r x y <<<"$(box_centre "$1")"
    click_at "$x" "$y" "$2"
}

click_at 443 118 # new game
place 21 1; place 31 3; place 41 1 # a diagonal run for the first player
place 50 3; place 59 1                # a column run for the second
place 40 3; place 23 1; place 39 1    # and a row run for the second
place 32 3
move_to 480 60
import -window "$WID" docs/main-window.png
echo "wrote docs/main-window.png"
