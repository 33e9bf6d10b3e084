# A full two-player game brings up the result window over the final board;
# a click on its name does nothing, a click elsewhere closes it.
e2e_start

click_at 443 118 # the start-game button
for ((k = 1; k <= 81; k++)); do
    r=$(((k - 1) / 9 + 1))
    c=$(((k - 1) % 9 + 1))
    # Box centres in pixels: the stored twips rounded, plus half a tile.
    x=$(((160 + 575 * (c - 1) + 7) / 15 + 17))
    y=$(((130 + 575 * (r - 1) + 7) / 15 + 17))
    # S on odd boxes, O on even ones: rows and columns read S O S O ...
    xdotool mousemove --window "$WID" "$x" "$y" click $((k % 2 == 1 ? 1 : 3))
    sleep 0.1
done

F3=$(wait_window Form3 10) || fail "no result window after the full board"
expect_eq "result window size" "$(window_size "$F3")" "480x388"

# Centred on the main window.
centre() { window_geometry "$1" | awk '{print int($1 + $3 / 2) "," int($2 + $4 / 2)}'; }
expect_eq "result window centred on the main window" "$(centre "$F3")" "$(centre "$WID")"

result=$(shot "$F3" result)
expect_ne "the result picture shows" "$(pixel "$result" 100 200)" "FFFFFF"
expect_eq "white strip at the right" "$(pixel "$result" 479 200)" "FFFFFF"

xdotool mousemove --window "$F3" 360 77 click 1 # on the name
sleep 0.5
expect_ne "a click on the name leaves the window open" "$(find_window Form3)" ""

xdotool mousemove --window "$F3" 100 300 click 1
wait_gone Form3 5 || fail "the result window did not close"
echo "ok - a click on the picture closes the result window"

# The final position stays: every box filled, the runs lined through.
board=$(shot "$WID" final-board)
expect_ne "box 1 keeps its S" "$(pixel "$board" 27 26)" "FFFFFF"
expect_ne "box 81 keeps its S" "$(pixel "$board" 334 332)" "FFFFFF"
expect_eq "the run 1-2-3 is lined through box 2" "$(pixel "$board" 66 26)" "000000"
expect_eq "the run 1-10-19 is lined through box 10" "$(pixel "$board" 27 65)" "000000"
