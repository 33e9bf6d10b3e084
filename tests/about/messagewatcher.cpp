#include "messagewatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageWatcher::MessageWatcher()
{
    // Keeps looking until the watcher goes, so a box that shows up late is
    // answered too instead of hanging the test.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &MessageWatcher::answer);
    timer_.start();
}

void MessageWatcher::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    ++shown;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->buttons().constFirst()->click();
}
