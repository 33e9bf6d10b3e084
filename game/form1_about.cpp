// Opening the about box.
#include "form1.h"

#include "frmabout.h"

#include <QStyle>

void Form1::Open_about() {
    if (!aboutBox) {
        // No owner window, so the main window can come in front of it; it
        // deletes itself when it closes, and aboutBox then reads null.
        aboutBox = new frmAbout;
        // Centred on the window whose button opened it.
        aboutBox->move(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, aboutBox->size(), frameGeometry())
                .topLeft());
    }
    aboutBox->show();
    aboutBox->raise();
    aboutBox->activateWindow();
}
