#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers the next modal message box with its OK button and reports what it showed.
struct MessageBoxAnswer {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool shown = false;
};

inline void answerNextMessageBox(MessageBoxAnswer& answer)
{
    QTimer::singleShot(0, [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.shown = true;
        answer.title = box->windowTitle();
        answer.text = box->text();
        answer.icon = box->icon();
        answer.buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
}

// Lets closed windows finish being destroyed.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
