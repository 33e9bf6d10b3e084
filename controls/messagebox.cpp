#include "messagebox.h"

QMessageBox* messagebox::make(QWidget& owner, QMessageBox::Icon icon, const QString& title,
                              const QString& text, QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(icon, title, text, buttons, &owner);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window manager nothing else hands the focus back: the keys
    // would go to the desktop until the player clicks the window.
    QObject::connect(box, &QMessageBox::finished, &owner, [&owner] {
        if (owner.isVisible())
            owner.activateWindow();
    });
    return box;
}
