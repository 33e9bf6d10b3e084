# The settings dialog in the real game: "Vs Computer" chosen with the mouse,
# the computer answering a move half a second later, and a target refused by
# the message box, then corrected and accepted.
e2e_start

# Centres of boxes 41 and 31 (the first neighbour the computer tries) in the main window.
BOX41="180 179"
BOX31="142 141"

open_settings
expect_eq "dialog client area" "$(window_size "$DLG")" "343x229"
dialog_click 230 78  # "Vs Computer"
dialog_click 308 212 # "&Okey"
wait_gone Options || fail "the dialog stayed open after Okey"
echo "ok - Okey closed the dialog"

click_at 443 118 # start a game
xdotool mousemove --window "$WID" $BOX41 click 1
placed=$(shot "$WID" placed)
expect_ne "the S shows in box 41" "$(pixel "$placed" $BOX41)" "FFFFFF"
expect_eq "box 31 still empty right after the move" "$(pixel "$placed" $BOX31)" "FFFFFF"

answered=""
for _ in $(seq 1 30); do
    sleep 0.1
    answer=$(shot "$WID" answer)
    if [ "$(pixel "$answer" $BOX31)" != "FFFFFF" ]; then
        answered=yes
        break
    fi
done
[ -n "$answered" ] || fail "the computer did not answer"
echo "ok - the computer's tile appeared in box 31"
expect_eq "the computer repeats the S" "$(pixel "$answer" $BOX31)" "$(pixel "$answer" $BOX41)"

# A target below 1 is refused; the dialog stays open until it is corrected.
open_settings
dialog_click 255 104 # untick "Until All box filled"
type_target 0
dialog_click 308 212
wait_window "$REFUSAL" >/dev/null || fail "no message box for target 0"
echo "ok - target 0 refused with the message box"
xdotool key Return
wait_gone "$REFUSAL" || fail "Enter did not dismiss the message box"
expect_ne "the dialog stays open" "$(find_window Options)" ""

type_target 5
dialog_click 308 212
wait_gone Options || fail "target 5 was not accepted"
expect_eq "no message box for target 5" "$(find_window "$REFUSAL")" ""
echo "ok - target 5 accepted"

# Alt with the underlined letter presses a button (the offscreen tests have no mnemonics).
open_settings
xdotool key alt+c
wait_gone Options || fail "Alt+C did not cancel the dialog"
echo "ok - Alt+C cancels"
