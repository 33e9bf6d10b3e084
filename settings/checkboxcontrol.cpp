/*
 * Replaces QCheckBox painting so a long caption can wrap: the style's indicator is drawn, then the
 * caption fills the rest of the box, then a focus frame goes around the text.
 */
#include "checkboxcontrol.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBoxControl::CheckBoxControl(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
}

void CheckBoxControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    QStyleOptionButton box = option;
    box.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    // The text begins after the indicator and the style's label spacing and keeps the full
    // remaining width and height, which is where the wrapping happens.
    const QRect textArea = rect().adjusted(indicator.right() + 1 + spacing, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, textArea, flags, palette(), isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(textArea, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Any point inside the widget counts, so the blank space around wrapped text also toggles the box.
bool CheckBoxControl::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
