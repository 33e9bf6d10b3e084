// Opening the about box.
#include "form1.h"

#include "frmabout.h"
#include "ownwindow.h"
#include "windowfront.h"

void Form1::Open_about()
{
    if (!openWindow(aboutBox)) {
        // No owner window, so the main window can come in front of it.
        aboutBox = new frmAbout;
        centreOnThis(*aboutBox);
    }
    windowfront::bringToFront(*aboutBox);
}
