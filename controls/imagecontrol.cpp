#include "imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    // Moves are reported without a button held, and never reach the window
    // behind the control.
    setMouseTracking(true);
}

void ImageControl::setPicture(const QPixmap& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

int ImageControl::buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(index_, buttonCode(event->button()));
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Every button held, added up: Qt's flags for left, right and middle are
    // already 1, 2 and 4.
    emit mouseMove(index_,
                   int(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)));
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no new press, and its release
    // makes no second click: one double click starts one action.
    event->accept();
    secondPressOfDoubleClick_ = true;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const int button = buttonCode(event->button());
    emit mouseUp(index_, button);
    const bool clicks = (button == 1 || button == 2) && !secondPressOfDoubleClick_;
    secondPressOfDoubleClick_ = false;
    if (clicks && rect().contains(event->position().toPoint()))
        emit clicked(index_);
}
