# The main window opens with its chequer, and the first picture button starts a game.
e2e_start

expect_eq "client area" "$(window_size "$WID")" "530x392"

before=$(shot "$WID" start)
# Box 1 (top left) shows the blue S tile, box 2 the red O tile.
s=$(pixel "$before" 27 26)
o=$(pixel "$before" 66 26)
expect_ne "box 1 shows a tile" "$s" "FFFFFF"
expect_ne "box 2 shows a tile" "$o" "FFFFFF"
expect_ne "S and O tiles differ" "$s" "$o"

click_at 443 118 # the start-game button
after=$(shot "$WID" new-game)
expect_eq "box 1 empty after a new game" "$(pixel "$after" 27 26)" "FFFFFF"
expect_eq "box 81 empty after a new game" "$(pixel "$after" 334 332)" "FFFFFF"
