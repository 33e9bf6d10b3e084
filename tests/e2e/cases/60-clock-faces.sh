# The picture buttons turn to their hover face under the pointer and back to
# plain over bare window; the clock runs during a game, inside a border that
# keeps its stored box, and stops at the game's end.
e2e_start

# A hash of one rectangle of a screenshot: region file WxH+X+Y.
region() { convert "$1" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
BUTTON0=150x45+368+96
CLOCK=75x24+448+368 # the clock's stored box, its border included

# The box of the black pixels near the clock, WxH+X+Y in the client area:
# the clock's border, the only black there.
clock_border() { # file
    local left=430 top=352
    convert "$1" -crop "100x40+$left+$top" +repage -fill white +opaque black -format '%@' info: |
        awk -F'[x+]' -v l="$left" -v t="$top" '{print $1 "x" $2 "+" $3 + l "+" $4 + t}'
}

# Above the buttons, clear of every control: bare window.
move_to 480 60
before_game=$(shot "$WID" plain)
plain=$(region "$before_game" "$BUTTON0")
expect_eq "the clock's border at start-up is its stored box" "$(clock_border "$before_game")" \
    "$CLOCK"
# Low on the button, so a tooltip would open below the screenshot's rectangle.
move_to 443 136
hover=$(region "$(shot "$WID" hover)" "$BUTTON0")
expect_ne "the first button shows its hover face under the pointer" "$hover" "$plain"
move_to 480 60
expect_eq "bare window turns it plain again" "$(region "$(shot "$WID" plain-again)" "$BUTTON0")" \
    "$plain"

click_at 443 118 # start a game
started=$(region "$(shot "$WID" clock-start)" "$CLOCK")
sleep 2.2
running=$(shot "$WID" clock-running)
expect_ne "the clock runs during a game" "$(region "$running" "$CLOCK")" "$started"
expect_eq "the clock's border stays put while it ticks" "$(clock_border "$running")" "$CLOCK"

# Fill the board with S: the game ends with every box full.
for ((k = 1; k <= 81; k++)); do
    r=$(((k - 1) / 9 + 1))
    c=$(((k - 1) % 9 + 1))
    x=$(((160 + 575 * (c - 1) + 7) / 15 + 17))
    y=$(((130 + 575 * (r - 1) + 7) / 15 + 17))
    xdotool mousemove --window "$WID" "$x" "$y" click 1
    sleep 0.1
done
F3=$(wait_window Form3 10) || fail "no result window after the full board"
# The result window lies over the clock: close it to see the clock again.
xdotool mousemove --window "$F3" 100 300 click 1
wait_gone Form3 5 || fail "the result window did not close"
move_to 480 60
sleep 0.3
final=$(region "$(shot "$WID" clock-final)" "$CLOCK")
expect_ne "the clock shows the game's time" "$final" "$started"
sleep 2.2
expect_eq "the clock stopped at the end of the game" \
    "$(region "$(shot "$WID" clock-after)" "$CLOCK")" "$final"
