#pragma once

#include <QPointer>
#include <QWidget>

// A window of its own, with no owner window, destroyed when it closes. The
// deletion runs later, once control is back in the event loop; from the
// moment it closes the window counts as gone, so an opening that comes
// first builds a fresh one instead of showing the window about to vanish.
class OwnWindow : public QWidget {
public:
    OwnWindow(QWidget* parent, Qt::WindowFlags flags);

    bool isClosing() const { return closing_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool closing_ = false;
};

// The window that `pointer` holds while it is open, minimised or not; null
// once it has closed.
template <typename Window> Window* openWindow(const QPointer<Window>& pointer)
{
    return pointer && !pointer->isClosing() ? pointer.data() : nullptr;
}
