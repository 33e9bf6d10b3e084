/*
 * Records an accepted close, so openWindow counts the window gone before deletion.
 */
#include "ownwindow.h"

#include <QCloseEvent>

OwnWindow::OwnWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void OwnWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    closing_ = event->isAccepted();
}
