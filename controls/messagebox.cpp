#include "messagebox.h"

#include <QEvent>

namespace {

// Hands the keyboard on to an open box whenever the window it holds up
// becomes active, however that happens: a click on the window, the window
// manager, another window closing. That window takes no input meanwhile,
// so the keys would go nowhere.
class KeysToBox : public QObject {
public:
    explicit KeysToBox(QMessageBox& box) : QObject(&box), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && box_.isVisible())
            box_.activateWindow();
        return false;
    }

private:
    QMessageBox& box_;
};

} // namespace

QMessageBox* messagebox::make(QWidget& owner, QMessageBox::Icon icon, const QString& title,
                              const QString& text, QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(icon, title, text, buttons, &owner);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The filter goes with the box, which removes it from the owner.
    owner.installEventFilter(new KeysToBox(*box));
    // Without a window manager nothing else hands the focus back: the keys
    // would go to the desktop until the player clicks the window.
    QObject::connect(box, &QMessageBox::finished, &owner, [&owner] {
        if (owner.isVisible())
            owner.activateWindow();
    });
    return box;
}
