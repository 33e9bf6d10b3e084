/*
 * Painting helpers for the asset generator: making fonts, fitting text paths into boxes, drawing
 * at a multiple of the final size and shrinking, and filling shapes with a vertical gradient, a
 * gloss or a soft shadow. glossy builds on shaded, and the callers draw softShadow before the
 * shape so the shape covers the shadow's body. glossy and softShadow save and restore the painter,
 * so their pen, brush and clip changes do not leak to later drawing.
 */
#include "art_paint.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

QFont letteringFont(const QString& family, int pixelSize, int weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        Qt::Alignment align)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // The smaller ratio makes the ink fit both ways without distortion: ink 200 x 50 into a 164 x
    // 54 box scales by 0.82 to 164 x 41.
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    const QSizeF size = ink.size() * scale;
    // Centred by default; AlignLeft or AlignRight override it, and AlignLeft wins if both are set.
    qreal left = box.left() + (box.width() - size.width()) / 2;
    if (align & Qt::AlignLeft)
        left = box.left();
    else if (align & Qt::AlignRight)
        left = box.right() - size.width();
    qreal top = box.top() + (box.height() - size.height()) / 2;
    if (align & Qt::AlignTop)
        top = box.top();
    else if (align & Qt::AlignBottom)
        top = box.bottom() - size.height();
    // Applied to points in reverse order: the ink's top-left moves to the origin, is scaled, then
    // moves to left and top.
    QTransform place;
    place.translate(left, top);
    place.scale(scale, scale);
    place.translate(-ink.left(), -ink.top());
    return place.map(path);
}

QImage supersampled(QSize size, int factor, const QColor& background,
                    const std::function<void(QPainter&)>& draw)
{
    // A 150 x 45 face at factor 4 is drawn on 600 x 180; painter.scale lets `draw` use final-size
    // coordinates.
    QImage big(size * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(background);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(factor, factor);
        draw(painter);
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void shaded(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& dark)
{
    const QRectF box = shape.boundingRect();
    // The gradient runs from the top of the bounding box to its bottom.
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, light);
    body.setColorAt(1, dark);
    painter.fillPath(shape, body);
}

void glossy(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& dark,
            const QColor& outline, qreal outlineWidth)
{
    const QRectF box = shape.boundingRect();
    painter.save();
    shaded(painter, shape, light, dark);

    // The gloss: the upper part of the shape under a wide ellipse.
    QPainterPath shine;
    // The ellipse is wider than the shape and rises above it, so its lower curve crosses the
    // shape's upper half.
    shine.addEllipse(QRectF(box.left() - box.width() * 0.3, box.top() - box.height() * 0.55,
                            box.width() * 1.6, box.height() * 1.05));
    QLinearGradient fade(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
    fade.setColorAt(0, QColor(255, 255, 255, 170));
    fade.setColorAt(1, QColor(255, 255, 255, 25));
    painter.fillPath(shape.intersected(shine), fade);

    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void softShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                const QColor& colour)
{
    constexpr int steps = 5;
    const QPainterPath moved = shape.translated(offset);
    painter.save();
    // The shifted shape is filled once at full strength; only the fringe fades.
    painter.fillPath(moved, colour);
    // The fringe: strokes of growing width outside the shape, each adding a
    // little of the colour, so it fades out over `blur` pixels.
    QPainterPath outside;
    outside.addRect(moved.boundingRect().adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur));
    // The clip keeps the strokes outside the shape, within a margin of twice the blur.
    painter.setClipPath(outside.subtracted(moved));
    QColor layer = colour;
    layer.setAlphaF(colour.alphaF() / steps);
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= steps; ++i) {
        painter.setPen(
            QPen(layer, 2 * blur * i / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(moved);
    }
    painter.restore();
}

} // namespace art
