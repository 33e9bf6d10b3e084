# Two people at the mouse: left places S, right places O, a completed S-O-S
# is lined through and keeps the turn.
e2e_start

turn_region() { # screenshot -> checksum of the turn label's area
    convert "$1" -crop 156x22+224+368 +repage rgb:- | md5sum | cut -c1-32
}

click_at 443 118 # new game
first=$(turn_region "$(shot "$WID" first-to-move)")

click_at 27 26 1 # player 1: S in box 1
expect_ne "the turn passes to player 2" "$(turn_region "$(shot "$WID" second)")" "$first"

click_at 66 26 3 # player 2: O in box 2
after_o=$(shot "$WID" after-o)
expect_eq "the turn comes back to player 1" "$(turn_region "$after_o")" "$first"
expect_eq "no line before the run is complete" "$(pixel "$after_o" 47 26)" "FFFFFF"

click_at 104 26 1 # player 1: S in box 3 completes S-O-S
run=$(shot "$WID" run)
expect_eq "the run is lined through" "$(pixel "$run" 47 26)" "000000"
# The line is 3 pixels wide: rows 25 to 27, with bare board just beyond.
for y in 25 27; do
    expect_eq "the line covers row $y beside its centre" "$(pixel "$run" 47 $y)" "000000"
done
for y in 24 28; do
    expect_eq "bare board at row $y beyond the line" "$(pixel "$run" 47 $y)" "FFFFFF"
done
expect_eq "the scoring move keeps the turn" "$(turn_region "$run")" "$first"
expect_ne "box 3 shows the S tile" "$(pixel "$run" 104 20)" "FFFFFF"
