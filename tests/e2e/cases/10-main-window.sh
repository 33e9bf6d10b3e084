# The main window opens centred with its chequer, whatever the command line
# says, and the first picture button starts a game.

# Toolkit options that would place the window in the corner and paint every
# label green on magenta: the game must ignore them.
printf 'QLabel { color: #00FF00; background-color: #FF00FF; }\n' >"$E2E_TMP/restyle.qss"
cat >"$E2E_TMP/zanter-with-options" <<EOF
#!/bin/sh
exec "$ZANTER" -geometry +0+0 -stylesheet "$E2E_TMP/restyle.qss"
EOF
chmod +x "$E2E_TMP/zanter-with-options"
ZANTER="$E2E_TMP/zanter-with-options"
e2e_start

# Top-left corner of a window on the screen, "X,Y".
window_place() { window_geometry "$1" | awk '{print $1 "," $2}'; }
# How many pixels of a PNG have exactly this colour (RRGGBB).
colour_count() { # file colour
    convert "$1" -alpha off -fill black +opaque "#$2" -fill white -opaque "#$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

expect_eq "client area" "$(window_size "$WID")" "530x392"
read -r screen_w screen_h < <(xwininfo -root |
    awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
expect_eq "centred on the screen" "$(window_place "$WID")" \
    "$(((screen_w - 530) / 2)),$(((screen_h - 392) / 2))"

before=$(shot "$WID" start)
# Box 1 (top left) shows the blue S tile, box 2 the red O tile.
s=$(pixel "$before" 27 26)
o=$(pixel "$before" 66 26)
expect_ne "box 1 shows a tile" "$s" "FFFFFF"
expect_ne "box 2 shows a tile" "$o" "FFFFFF"
expect_ne "S and O tiles differ" "$s" "$o"
expect_eq "no label painted with the style sheet's background" "$(colour_count "$before" FF00FF)" 0
expect_eq "no label painted with the style sheet's text colour" "$(colour_count "$before" 00FF00)" 0

click_at 443 118 # the start-game button
after=$(shot "$WID" new-game)
expect_eq "box 1 empty after a new game" "$(pixel "$after" 27 26)" "FFFFFF"
expect_eq "box 81 empty after a new game" "$(pixel "$after" 334 332)" "FFFFFF"
