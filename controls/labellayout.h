#pragma once

#include "labelcontrol.h"

#include <QColor>
#include <Qt>

// One label of a window's stored layout, in twips.
struct LabelLayout {
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    const char* fontFamily;
    double points;
    bool bold;
    QColor textColor = QColor();  // invalid: the platform's default text colour
    QColor background = QColor(); // invalid: transparent
    bool border = false;          // a single black line
    bool autoSize = true;         // sizes itself to its text; the stored text keeps the stored size
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Builds the label at its stored place, size and look.
LabelControl* makeLabel(const LabelLayout& layout, QWidget* parent);
