/*
 * Keeps the lines in pixels and paints them all again on each repaint, over the tiles.
 */
#include "drawingsurface.h"

#include "twips.h"

#include <QPainter>

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is painted, so the tiles below show between the lines.
    setAttribute(Qt::WA_NoSystemBackground);
}

void DrawingSurface::drawLine(const QPointF& fromTwips, const QPointF& toTwips)
{
    const QLineF line(twips::pointF(fromTwips.x(), fromTwips.y()),
                      twips::pointF(toTwips.x(), toTwips.y()));
    lines_.append(line);
    // The line's bounding box is widened by the pen width on every side to cover the stroke: 0,0
    // to 150,0 twips repaints x from -3 to 13 and y from -3 to 3.
    const int margin = PenWidth;
    update(QRectF(line.p1(), line.p2())
               .normalized()
               .toAlignedRect()
               .adjusted(-margin, -margin, margin, margin));
}

void DrawingSurface::clear()
{
    lines_.clear();
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, PenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines_);
}
