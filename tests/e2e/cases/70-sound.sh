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
# An idle null sink hands its monitor data over in blocks: wait for a full
# second of it before judging the silence.
for ((i = 0; i < 100 && $(recorded_seconds) < 1; i++)); do sleep 0.1; done
expect_ne "the recording runs" "$(recorded_seconds)" "0"
expect_eq "silence before any letter is placed" "$(audible_ms)" "0"

click_at 27 26 1 # S in box 1
for ((i = 0; i < 100 && $(audible_ms) == 0; i++)); do sleep 0.1; done
expect_ne "the placement is heard" "$(audible_ms)" "0"
