# Steps shared by the cases that run them without a window manager and under
# openbox: a game that ends while the new-game question or the Options
# dialog's refusal is open shows its result in front, where a click closes
# it, and the message box still answers; a click on the main window leaves
# the keys with the question; under a window manager, a minimised
# Options dialog or about box comes back on its button. The case has started
# the game.

QUESTION="What's up Dog !!"

# The computer has won while a message box is open: the result shows in
# front of the box and of the main window, and a click closes it.
result_shows_over() { # box description
    F3=$(wait_window Form3 5) || fail "no result window while $2 is open"
    sleep 0.5
    expect_eq "the result in front of the main window" "$(in_front "$F3" "$WID")" yes
    expect_eq "the result in front of $2" "$(in_front "$F3" "$1")" yes
    xdotool mousemove --window "$F3" 100 300 click 1
    wait_gone Form3 5 || fail "a click did not close the result window over $2"
    echo "ok - a click closes the result window over $2"
}

# Against the computer, one point to win.
open_settings
dialog_click 230 78  # "Vs Computer"
dialog_click 255 104 # untick "Until All box filled"
type_target 1
dialog_click 308 212 # "&Okey"
wait_gone Options || fail "the dialog stayed open"

click_at 443 118 # new game
click_at 27 26 1 # S in box 1; the computer answers S in box 2
sleep 1
# O in box 10 and at once the start-game button: the question opens, and
# half a second later the computer completes 1-10-19 and wins.
xdotool mousemove --window "$WID" 27 64 click 3 mousemove --window "$WID" 443 118 click 1
ASK=$(wait_window "$QUESTION") || fail "no question during the game"
result_shows_over "$ASK" "the question"
expect_eq "the question is still open" "$(find_window "$QUESTION")" "$ASK"

xdotool windowfocus --sync "$ASK" key alt+n
wait_gone "$QUESTION" || fail "the question did not take its answer"
echo "ok - the question answers No"
board=$(shot "$WID" after-no)
expect_ne "No keeps the final board: the computer's S in box 19" "$(pixel "$board" 27 103)" "FFFFFF"

click_at 443 118
if wait_window "$QUESTION" 1 >/dev/null; then fail "a new game after the end asked first"; fi
expect_eq "the new game starts at once: box 1 is empty" "$(pixel "$(shot "$WID" new-game)" 27 26)" "FFFFFF"

# The keys stay with the question when the main window is clicked: Enter
# gives its Yes, and a new game starts.
click_at 27 26 1
sleep 1 # the computer answers
expect_ne "box 1 holds an S" "$(pixel "$(shot "$WID" s-in-box-1)" 27 26)" "FFFFFF"
click_at 443 118
ASK=$(wait_window "$QUESTION") || fail "no question during the game"
click_at 5 385 # the main window's bottom-left corner, beside the question
sleep 0.3
wait_focus "$ASK" || fail "the keyboard went to the main window the question holds up"
xdotool key Return
wait_gone "$QUESTION" || fail "Enter after a click on the main window did not answer the question"
expect_eq "Enter gives Yes: box 1 is empty again" "$(pixel "$(shot "$WID" yes)" 27 26)" "FFFFFF"

# The same end while the Options dialog refuses target 0.
click_at 27 26 1
sleep 1
open_settings
type_target 0
xdotool mousemove --window "$WID" 27 64 click 3
# A window manager raises the main window on the click, over the dialog.
[ "${E2E_WM:-}" == openbox ] && xdotool windowactivate --sync "$DLG"
dialog_click 308 212 # "&Okey"
REF=$(wait_window "$REFUSAL") || fail "no refusal for target 0"
result_shows_over "$REF" "the refusal"
xdotool windowfocus --sync "$REF" key Return
wait_gone "$REFUSAL" || fail "the refusal did not take its OK"
expect_eq "the dialog stays open after the refusal" "$(find_window Options)" "$DLG"
xdotool windowfocus --sync "$DLG" key alt+c
wait_gone Options || fail "Alt+C did not cancel the dialog"

# Without a window manager nothing can minimise a window.
[ "${E2E_WM:-}" == openbox ] || return 0

open_settings
xdotool windowminimize --sync "$DLG"
wait_gone Options || fail "openbox did not minimise the dialog"
sleep 0.5 # until the game has seen it minimised
open_settings
expect_eq "the settings button shows the same dialog again" "$DLG" "$(find_window Options)"
expect_eq "the dialog in front" "$(in_front "$DLG" "$WID")" yes
dialog_click 244 212 # "&Cancel"
wait_gone Options || fail "Cancel did not close the dialog"

click_at 443 214 # the about button
ABOUT=$(wait_window "About Zanter") || fail "the about box did not open"
xdotool windowminimize --sync "$ABOUT"
wait_gone "About Zanter" || fail "openbox did not minimise the about box"
sleep 0.5
click_at 443 214
expect_eq "the about button shows the same box again" "$(wait_window "About Zanter")" "$ABOUT"
expect_eq "the about box in front" "$(in_front "$ABOUT" "$WID")" yes
xdotool mousemove --window "$ABOUT" 200 150 click 1
wait_gone "About Zanter" || fail "a click did not close the about box"

# A result window left open behind the main window comes in front again,
# active, when the next game ends. The computer wins each game: S in box 1,
# its S in box 2, O in box 10, and it completes 1-10-19.
computer_wins() {
    click_at 443 118 # new game
    click_at 27 26 1
    sleep 1
    click_at 27 64 3
}
computer_wins
F3=$(wait_window Form3 5) || fail "no result window"
xdotool windowactivate --sync "$WID"
sleep 0.3
expect_eq "the main window in front of the result" "$(in_front "$WID" "$F3")" yes
computer_wins
sleep 1
expect_eq "the next game's result shows in the same window" "$(find_window Form3)" "$F3"
expect_eq "the result in front again" "$(in_front "$F3" "$WID")" yes
expect_eq "the result active" "$(xdotool getactivewindow)" "$F3"
xdotool mousemove --window "$F3" 100 300 click 1
wait_gone Form3 5 || fail "a click did not close the result window"
