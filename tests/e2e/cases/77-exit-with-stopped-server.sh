# A sound server that stops answering does not keep the game alive: after a
# letter placed with the server up and one placed once it has stopped,
# closing the main window ends the program, with exit status 0 and nothing
# said.
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: PulseAudio runs without a login session only as root"
    exit 0
fi
e2e_start_sound_server
# openbox closes the window as a user would, with its Alt+F4; the exit is
# timed from the moment the window has gone.
e2e_start openbox
click_at 443 118 # new game
click_box 1 1
sleep 1 # the click plays
freeze_sound_server
click_box 2 3
close_main_window
await_game_end 3
expect_eq "the game has ended with status 0 within 3 s of the window going" "$GAME_END" 0
expect_eq "the game said nothing of the stopped server" \
    "$(grep -v '^QStandardPaths:' "$E2E_TMP/zanter.log" || true)" ""
