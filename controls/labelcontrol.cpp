#include "labelcontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

LabelControl::LabelControl(const QString& caption, bool autoSize, QWidget* parent)
    : QLabel(parent), autoSize_(autoSize)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Pointer moves over a label belong to the label, not to the window behind it.
    setMouseTracking(true);
    setText(caption);
}

void LabelControl::setCaption(const QString& caption)
{
    setText(caption);
    fitToText();
}

void LabelControl::keepSizeAroundText()
{
    margin_ = (size() - sizeHint()).expandedTo(QSize(0, 0));
    fitToText();
}

void LabelControl::fitToText()
{
    if (autoSize_)
        resize(sizeHint() + margin_);
}

void LabelControl::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor LabelControl::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void LabelControl::setBorder(bool on)
{
    border_ = on;
    setContentsMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

// The windows read left to right, and so does every label: a text that
// starts with a right-to-left word still starts at the left edge, with what
// follows it (a name's colon) after it, while each word reads in its own
// direction.
void LabelControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text(), foregroundRole());
    if (!border_)
        return;
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LabelControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void LabelControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
