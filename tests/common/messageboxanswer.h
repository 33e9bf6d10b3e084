#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

// What an open message box showed before it was answered.
struct MessageBoxAnswer {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool shown = false;
};

// Answers the message box that is open now, if any, with `button`. The boxes
// wait for nothing, so the action that opened one has returned already.
inline MessageBoxAnswer answerOpenMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok)
{
    MessageBoxAnswer answer;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return answer;
    answer.shown = true;
    answer.title = box->windowTitle();
    answer.text = box->text();
    answer.icon = box->icon();
    answer.buttons = box->standardButtons();
    answer.defaultButton = box->standardButton(box->defaultButton());
    box->button(button)->click();
    return answer;
}
