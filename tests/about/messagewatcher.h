#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers a modal message box that shows up while a call runs, with its
// first button, and records what it said.
class MessageWatcher : public QObject {
    Q_OBJECT

public:
    MessageWatcher();

    int shown = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

private:
    void answer();

    QTimer timer_;
};
