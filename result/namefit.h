#pragma once

#include <QFont>
#include <QString>

// Fitting one line of text into a fixed width without growing its box.
namespace namefit {

struct Fitted {
    QFont font;
    QString text;
};

// The largest font, from `font` down a pixel at a time to `minimumPixelSize`,
// at which `text` fits into `width`; if it does not fit even then, the text
// is cut at its end with an ellipsis at the smallest size.
Fitted fitToWidth(const QString& text, const QFont& font, int width, int minimumPixelSize);

} // namespace namefit
