# The sound server goes away in the middle of a game and comes back: letters
# placed about a second apart all along, the sounds after its return are
# heard.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: PulseAudio runs without a login session only as root"
    exit 0
fi
e2e_start_sound_server
e2e_start
click_at 443 118 # new game

box=0
place_letters() { # count
    local i
    for ((i = 0; i < $1; i++)); do
        box=$((box + 1))
        click_box "$box" 1
        sleep 0.8
    done
}

place_letters 2
server=$(sound_server_pid)
kill -KILL "$server"
wait_exit "$server"
place_letters 2

e2e_start_sound_server
# parec goes with a server, so listen to the new one only.
record_sound
for ((i = 0; i < 10 && $(recorded_seconds) < 1; i++)); do place_letters 1; done
expect_ne "the recording runs" "$(recorded_seconds)" "0"
for ((i = 0; i < 4 && $(audible_ms) == 0; i++)); do place_letters 1; done
expect_ne "a placement after the server came back is heard" "$(audible_ms)" "0"
expect_eq "the game said nothing of the lost server" \
    "$(grep -v '^QStandardPaths:' "$E2E_TMP/zanter.log" || true)" ""
