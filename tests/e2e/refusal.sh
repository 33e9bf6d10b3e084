# Steps shared by the cases that run them without a window manager and under
# openbox: the Options dialog's refusal answered by keyboard alone, keeping
# the keyboard when its dialog is clicked, kept in front of its dialog and
# active when the settings button is pressed, and the main window closed
# while the refusal is open. The case has started the game.

# Target 0 asked for by keyboard alone in a freshly opened dialog: from
# "&Okey" back to "Until All box filled", untick it, back to the target box.
open_settings
xdotool key shift+Tab space shift+Tab ctrl+a type 0
xdotool key alt+o
wait_window "$REFUSAL" >/dev/null || fail "no refusal for target 0"
xdotool key Return
wait_gone "$REFUSAL" || fail "Enter did not answer the refusal"
xdotool key ctrl+a type 5
xdotool key alt+o
wait_gone Options || fail "the corrected target was not confirmed with Alt+O"
echo "ok - after the refusal the dialog takes the keys: a corrected target is confirmed"

refuse_target() {
    type_target 0
    dialog_click 308 212 # "&Okey"
    REF=$(wait_window "$REFUSAL") || fail "no refusal for target 0"
}

# The keys stay with the refusal when its dialog is clicked: Enter answers
# it, and the dialog stays.
open_settings
refuse_target
dialog_click 20 200 # the dialog's body, beside the refusal
sleep 0.3
wait_focus "$REF" || fail "the keyboard went to the dialog the refusal holds up"
xdotool key Return
wait_gone "$REFUSAL" || fail "Enter after a click on the dialog did not answer the refusal"
echo "ok - after a click on its dialog the refusal takes Enter"
expect_eq "the dialog stays open" "$(find_window Options)" "$DLG"

# The dialog and its refusal lie over the main window's buttons: move it out
# from under them.
xdotool windowmove --sync "$WID" 494 376 || true
sleep 0.3

# The settings button brings the dialog forward with the refusal in front,
# active.
refusal_after_the_settings_button() {
    refuse_target
    click_at 443 166 # the settings button
    sleep 0.5
    expect_eq "the refusal in front of its dialog" "$(in_front "$REF" "$DLG")" yes
    read -r x y w h <<<"$(window_geometry "$REF")"
    expect_eq "the refusal shows at its centre" \
        "$(pixel "$(shot root screen)" $((x + w / 2)) $((y + h / 2)))" \
        "$(pixel "$(shot "$REF" refusal)" $((w / 2)) $((h / 2)))"
}

refusal_after_the_settings_button
xdotool mousemove --window "$REF" $((w - 55)) $((h - 22)) click 1 # its OK
wait_gone "$REFUSAL" || fail "a click on OK did not answer the refusal"
echo "ok - the refusal answers a click"
expect_eq "the dialog stays open" "$(find_window Options)" "$DLG"

refusal_after_the_settings_button
wait_focus "$REF" || fail "the keyboard is not with the refusal after the settings button"
xdotool key Return
wait_gone "$REFUSAL" || fail "Enter after the settings button did not answer the refusal"
echo "ok - after the settings button the refusal takes Enter"

refuse_target
close_main_window
await_game_end 5
expect_eq "closing the main window with the refusal open ends the game" "$GAME_END" 0
