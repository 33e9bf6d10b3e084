# A sound server that comes after the game: the first placement finds none
# and is silent; once the server runs, the next placement is heard.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: PulseAudio runs without a login session only as root"
    exit 0
fi
sound_server_address
e2e_start

click_at 443 118 # new game
click_at 27 26 1 # S in box 1, with no server to play it
sleep 1          # the game has tried and failed

e2e_start_sound_server
record_sound
await_recording
expect_eq "silence before the next letter" "$(audible_ms)" "0"

click_at 66 26 3 # O in box 2
await_sound
expect_ne "the placement after the server started is heard" "$(audible_ms)" "0"
# Qt's own note on the runtime folder aside, the game's output stays empty.
expect_eq "the game said nothing of the missing server" \
    "$(grep -v '^QStandardPaths:' "$E2E_TMP/zanter.log" || true)" ""
