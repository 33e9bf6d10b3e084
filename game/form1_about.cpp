// Opening the about box.
#include "form1.h"

#include "frmabout.h"
#include "windowfront.h"

void Form1::Open_about()
{
    if (!aboutBox) {
        // No owner window, so the main window can come in front of it; it
        // deletes itself when it closes, and aboutBox then reads null.
        aboutBox = new frmAbout;
        centreOnThis(*aboutBox);
    }
    windowfront::bringToFront(*aboutBox);
}
