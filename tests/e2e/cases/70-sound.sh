# The shipped game makes sound: placing a letter plays the click on a private
# PulseAudio server, heard on its null sink's monitor.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: PulseAudio runs without a login session only as root"
    exit 0
fi
e2e_start_sound_server
e2e_start
record_sound

click_at 443 118 # new game
await_recording
expect_eq "silence before any letter is placed" "$(audible_ms)" "0"

click_at 27 26 1 # S in box 1
await_sound
expect_ne "the placement is heard" "$(audible_ms)" "0"
