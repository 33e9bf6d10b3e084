/*
 * Shrinks a font one pixel at a time until a single line fits the width; if even the minimum is
 * too wide, it cuts the text with an ellipsis.
 */
#include "namefit.h"

#include <QFontMetrics>

#include <algorithm>

namespace namefit {

Fitted fitToWidth(const QString& text, const QFont& font, int width, int minimumPixelSize)
{
    QFont fitted = font;
    for (int size = font.pixelSize(); size >= minimumPixelSize; --size) {
        fitted.setPixelSize(size);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            return {fitted, text};
    }
    // std::min keeps a starting size that was already below the minimum (the loop never ran)
    // rather than enlarging it.
    fitted.setPixelSize(std::min(font.pixelSize(), minimumPixelSize));
    return {fitted, QFontMetrics(fitted).elidedText(text, Qt::ElideRight, width)};
}

} // namespace namefit
