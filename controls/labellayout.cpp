/*
 * Builds a label from its stored layout, turning the twip place and size into pixels, then fixes
 * the margin it keeps around its text.
 */
#include "labellayout.h"

#include "fonts.h"
#include "twips.h"

LabelControl* makeLabel(const LabelLayout& layout, QWidget* parent)
{
    auto* label = new LabelControl(QString::fromUtf8(layout.caption), layout.autoSize, parent);
    label->setFont(
        fonts::designFont(QString::fromLatin1(layout.fontFamily), layout.points, layout.bold));
    label->setAlignment(layout.alignment);
    label->setGeometry(twips::rect(layout.left, layout.top, layout.width, layout.height));
    if (layout.textColor.isValid())
        label->setTextColor(layout.textColor);
    if (layout.background.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, layout.background);
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    label->setBorder(layout.border);
    // Comes last because the margin is the stored size less the fitted size of the stored text,
    // measured with the font and border already set.
    label->keepSizeAroundText();
    return label;
}
