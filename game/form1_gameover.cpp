// The end of a game and the result window.
#include "form1.h"

#include "form3.h"
#include "form3_layout.h"
#include "labelcontrol.h"
#include "module1.h"
#include "ownwindow.h"
#include "windowfront.h"

namespace {

constexpr int Sound_defeat = 1;
constexpr int Sound_end = 3;

// One row of the result table: whose name the window shows (0 none), which
// of its pictures, and which sound.
struct ResultRow {
    int nameIndex;
    int picture;
    int soundId;
};

ResultRow resultRow(int mode, int result)
{
    using namespace form3layout;
    if (result == 0)
        return {0, DrawPicture, mode == 1 ? Sound_end : Sound_defeat};
    if (mode == 1)
        return {result, WinPicture, Sound_end};
    // Against the computer only player 1 can win, and the name is always theirs.
    if (result == 1)
        return {1, WinPicture, Sound_end};
    return {1, LossPicture, Sound_defeat};
}

} // namespace

void Form1::Game_over(int result)
{
    Gamesselesai = -1;
    Timer1.stop();
    const ResultRow row = resultRow(Mode, result);
    const QString text = row.nameIndex == 0 ? QString() : Nama[row.nameIndex];
    auto fill = [&] {
        // The one result window: created hidden when there is none, an open
        // one reused where it stands. It has no parent, so the main window
        // can come in front of it; closing it destroys it.
        if (!openWindow(resultWindow)) {
            resultWindow = new Form3();
            centreOnThis(*resultWindow);
        }
        Form3& window = *resultWindow;
        window.Label1()->setCaption(text);
        window.setPicture(window.Picture1(row.picture));
    };
    fill();
    if (Sound)
        Module1::Play_sound(row.soundId);
    // Play_sound holds user input back, so no click can close the window
    // meanwhile; should anything close it all the same, a fresh one shows
    // the result.
    if (!openWindow(resultWindow))
        fill();
    windowfront::bringToFront(*resultWindow);
}
