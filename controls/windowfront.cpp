#include "windowfront.h"

#include <QDialog>

void windowfront::bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    // A box that holds the window up must stay in front of it: a window
    // manager keeps it there, but a bare display would bury it under the
    // window it blocks, which then ignores every click. The box takes the
    // keyboard from the window's activation.
    for (QDialog* box : window.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisible())
            box->raise();
    }
}
