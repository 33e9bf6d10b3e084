# The third picture button opens the borderless about box over the main
# window, out of the task bar; a second press brings it back in front; a click
# on it closes it.
e2e_start
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

# Twice the centre of a window, so that half pixels count.
centre2() { window_geometry "$1" | awk '{print 2 * $1 + $3, 2 * $2 + $4}'; }
# Centred on the main window, to the pixel that the odd difference in height leaves.
centred_on_main() {
    local ax ay mx my
    read -r ax ay <<<"$(centre2 "$1")"
    read -r mx my <<<"$(centre2 "$WID")"
    (((ax - mx) ** 2 <= 4 && (ay - my) ** 2 <= 4)) && echo yes || echo "no: $ax,$ay vs $mx,$my"
}

on_top() { above "$ABOUT" "$WID" && echo about || echo main; }

click_at 443 214 # the about button
ABOUT=$(wait_window "About Zanter") || fail "the about box did not open"
expect_eq "about box client area" "$(window_size "$ABOUT")" "400x299"
expect_eq "about box centred on the main window" "$(centred_on_main "$ABOUT")" "yes"

# Motif hints: flags, functions, decorations; no decorations at all.
decorations=$(xprop -id "$ABOUT" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
expect_eq "the about box has no border or title bar" "$decorations" "0x0"

state=$(xprop -id "$ABOUT" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the about box asks for a task-bar entry: $state"
echo "ok - the about box stays out of the task bar"
[[ $(xprop -id "$ABOUT" WM_TRANSIENT_FOR) == *"not found"* ]] ||
    fail "the about box is bound to another window"
echo "ok - the about box has no owner window"

# The picture, unscaled from the top left, its bottom row cut off.
about=$(shot "$ABOUT" about)
convert "$repo/assets/pictures/About_picture.bmp" -crop 400x299+0+0 +repage "$E2E_TMP/expected.png"
differing=$(compare -metric AE "$about" "$E2E_TMP/expected.png" null: 2>&1 || true)
expect_eq "pixels differing from About_picture" "$differing" "0"

# The main window comes in front; the about button brings the same box back over it.
xdotool windowraise "$WID"
sleep 0.3
expect_eq "the main window in front after raising it" "$(on_top)" "main"
click_at 443 214
expect_eq "a second press opens no second box" "$(xdotool search --onlyvisible --name '^About Zanter$' | wc -l)" "1"
expect_eq "the same box again" "$(find_window "About Zanter")" "$ABOUT"
expect_eq "the about box back in front" "$(on_top)" "about"

xdotool mousemove --window "$ABOUT" 200 150 click 1
wait_gone "About Zanter" 5 || fail "a click did not close the about box"
echo "ok - a click closes the about box"

click_at 443 214
AGAIN=$(wait_window "About Zanter") || fail "the about box did not open again"
expect_eq "reopened about box client area" "$(window_size "$AGAIN")" "400x299"
expect_eq "reopened about box centred again" "$(centred_on_main "$AGAIN")" "yes"
xdotool mousemove --window "$AGAIN" 399 298 click 3
wait_gone "About Zanter" 5 || fail "a right click in the corner did not close the about box"
echo "ok - a click in the corner with the right button closes it too"
