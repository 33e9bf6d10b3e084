/*
 * Builds a label from a LabelSpec just as from a LabelLayout, except that it never takes its
 * present size as a margin, so an auto-sized label fits its bare text.
 */
#include "labelspec.h"

#include "fonts.h"
#include "twips.h"

LabelControl* makeLabel(const LabelSpec& spec, QWidget* parent)
{
    auto* label = new LabelControl(QString::fromUtf8(spec.caption), spec.autoSize, parent);
    label->setFont(fonts::designFont(QString::fromLatin1(spec.fontFamily), spec.points, spec.bold));
    label->setAlignment(spec.alignment);
    label->setGeometry(twips::rect(spec.left, spec.top, spec.width, spec.height));
    if (spec.textColor.isValid())
        label->setTextColor(spec.textColor);
    if (spec.background.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, spec.background);
        label->setPalette(p);
        // Without filling, the Window colour is never painted and the label stays transparent.
        label->setAutoFillBackground(true);
    }
    label->setBorder(spec.border);
    return label;
}
