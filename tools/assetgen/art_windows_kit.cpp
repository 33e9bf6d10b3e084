/*
 * Shared painting kit for the window pictures. It provides opaque canvases, render hints, text
 * outlines placed by their ink, blurred glows, styled text, glossy letter tiles, check marks,
 * sparkles and panels, plus a small seeded number generator. A glow paints the shape onto an
 * offscreen premultiplied layer, softens it with repeated box blurs and composites it back in the
 * same place. Text is placed by its outline's bounding box rather than font metrics, so alignment
 * follows the visible glyphs. roll() keeps its state in the caller's variable, so a given seed
 * always yields the same sequence.
 */
#include "art_windows_kit.h"
#include "art_paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <vector>

namespace art::kit {

namespace {

// One pass of a running-sum box blur over a premultiplied image, along rows
// or along columns. Three passes each way come close to a gaussian.
void boxBlurPass(QImage& image, int radius, bool alongRows)
{
    // Swapping lines and length lets one loop blur either rows or columns.
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    // The line is copied first, so the running sums read the original values while the results are
    // written back in place.
    std::vector<QRgb> line(length);
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> QRgb& {
            // The row comes from scanLine and the column is the index into it, with their roles
            // chosen by alongRows.
            return reinterpret_cast<QRgb*>(image.scanLine(alongRows ? l : i))[alongRows ? i : l];
        };
        for (int i = 0; i < length; ++i)
            line[i] = pixel(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Positions outside the line add nothing, as if transparent, while the divisor stays
            // the full window, so edges fade towards clear.
            if (i < 0 || i >= length)
                return;
            sum[0] += sign * qAlpha(line[i]);
            sum[1] += sign * qRed(line[i]);
            sum[2] += sign * qGreen(line[i]);
            sum[3] += sign * qBlue(line[i]);
        };
        // The loop starts the sum with −radius through radius − 1. Each step adds i + radius,
        // writes the value, then drops i − radius, keeping the window on [i − radius, i + radius].
        // For example, radius 2 gives a window of 5, and pixel 0 averages pixels 0 to 2 over 5.
        for (int i = -radius; i < radius; ++i)
            add(i, 1);
        const int window = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            // The sums are indexed A, R, G, B, while qRgba takes R, G, B, A. Averages of 0 to 255
            // values stay in range.
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(i - radius, -1);
        }
    }
}

void blur(QImage& image, int radius)
{
    // Each pass uses a third of the radius: radius 14 gives step 4, and a radius under 6 gives
    // step 1.
    const int step = qMax(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(image, step, true);
        boxBlurPass(image, step, false);
    }
}

} // namespace

QImage canvas(int width, int height, const QColor& fill)
{
    // The format has no alpha channel, so any transparent fill colour comes out opaque.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF at, Qt::Alignment align)
{
    QPainterPath path;
    // The text is added at the origin, so its baseline is y = 0 and its ink box comes from the
    // outline itself.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    qreal dx = at.x() - ink.left();
    // AlignHCenter is checked before AlignRight; with neither, the ink's left edge goes to at.x.
    if (align & Qt::AlignHCenter)
        dx = at.x() - ink.center().x();
    else if (align & Qt::AlignRight)
        dx = at.x() - ink.right();
    // With AlignVCenter the ink is centred on at.y; otherwise at.y becomes the baseline.
    const qreal dy = (align & Qt::AlignVCenter) ? at.y() - ink.center().y() : at.y();
    return path.translated(dx, dy);
}

void paintGlow(QPainter& p, const QPainterPath& path, const QColor& colour, int radius)
{
    // The 2·radius margin gives the blur room to fade out before it reaches the layer's edge.
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-2 * radius, -2 * radius,
                                                                    2 * radius, 2 * radius);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        prepare(lp);
        // This translation draws the path at its own coordinates inside the smaller layer.
        lp.translate(-area.topLeft());
        // The stroke, 0.8·radius wide, fattens the shape before blurring, so the glow reaches
        // beyond its edge.
        lp.setPen(QPen(colour, radius * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        lp.setBrush(colour);
        lp.drawPath(path);
    }
    blur(layer, radius);
    // The layer is drawn back at area.topLeft, so the glow lines up with the shape.
    p.drawImage(area.topLeft(), layer);
}

void paintText(QPainter& p, const QPainterPath& path, const TextLook& look)
{
    if (look.glowRadius > 0)
        paintGlow(p, path, look.glow, look.glowRadius);
    if (look.shadow.alpha() > 0) {
        const QPainterPath shadow = path.translated(look.shadowOffset);
        // The shadow is thickened by the same outline width, so it matches the outlined letters;
        // it is painted before them.
        p.strokePath(shadow, QPen(look.shadow, look.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
        p.fillPath(shadow, look.shadow);
    }
    // The pen is twice the outline width because the fill below covers the inner half.
    if (look.outlineWidth > 0)
        p.strokePath(path, QPen(look.outline, look.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
    const QRectF ink = path.boundingRect();
    QLinearGradient fill(ink.topLeft(), ink.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.fillPath(path, fill);
    if (!look.gloss)
        return;
    p.save();
    p.setClipPath(path);
    // The gloss covers the top 48% of the ink box and is clipped to the glyphs.
    QLinearGradient shine(ink.topLeft(), QPointF(ink.left(), ink.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 30));
    p.fillRect(QRectF(ink.left(), ink.top(), ink.width(), ink.height() * 0.48), shine);
    p.restore();
}

void paintTile(QPainter& p, const QRectF& r, const QString& letter, const QColor& base)
{
    // Corners are rounded at 20% of the tile width, and the gloss uses 70% of that.
    const qreal round = r.width() * 0.2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The drop shadow is moved 5% of the width right and 7% of the height down.
    p.drawRoundedRect(r.translated(r.width() * 0.05, r.height() * 0.07), round, round);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, base.lighter(165));
    body.setColorAt(0.5, base);
    body.setColorAt(1, base.darker(170));
    p.setBrush(body);
    // The rim is at least 1 px wide, so it stays visible on small tiles.
    p.setPen(QPen(base.darker(230), qMax<qreal>(1, r.width() * 0.03)));
    p.drawRoundedRect(r, round, round);

    // The letter is 70% of the tile height and centred on it by ink. A dark copy, offset slightly
    // down and right, is painted first as an engraved shadow.
    const QFont face =
        letteringFont(QStringLiteral("Nimbus Sans"), qRound(r.height() * 0.7), QFont::Bold);
    const QPainterPath glyph =
        textPath(letter, face, r.center(), Qt::AlignHCenter | Qt::AlignVCenter);
    p.fillPath(glyph.translated(r.width() * 0.03, r.height() * 0.045), base.darker(260));
    p.fillPath(glyph, Qt::white);

    // The gloss is inset 9% from each side and covers the top 44% of the tile.
    const QRectF gloss(r.left() + r.width() * 0.09, r.top() + r.height() * 0.06, r.width() * 0.82,
                       r.height() * 0.44);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 160));
    shine.setColorAt(1, QColor(255, 255, 255, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, round * 0.7, round * 0.7);
    p.restore();
}

void paintCheckMark(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark)
{
    QPainterPath tick;
    // at() maps unit coordinates into r, so the tick's closed outline scales to any rectangle.
    auto at = [&](qreal x, qreal y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    tick.moveTo(at(0.02, 0.55));
    tick.lineTo(at(0.16, 0.40));
    tick.lineTo(at(0.38, 0.62));
    tick.quadTo(at(0.62, 0.22), at(0.93, 0.0));
    tick.lineTo(at(1.0, 0.10));
    tick.quadTo(at(0.70, 0.40), at(0.42, 1.0));
    tick.closeSubpath();
    p.save();
    // Order matters: the offset shadow goes first, then a dark stroke of at least 1 px, then the
    // gradient fill over it.
    p.fillPath(tick.translated(r.width() * 0.04, r.height() * 0.06), QColor(0, 0, 0, 60));
    p.strokePath(tick, QPen(dark, qMax<qreal>(1, r.width() * 0.035), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.fillPath(tick, fill);
    p.restore();
}

void paintSparkle(QPainter& p, QPointF centre, qreal size, const QColor& colour)
{
    QPainterPath star;
    // Four quadratic curves pass near the waist points around the centre, pinching the outline
    // into a four-pointed star.
    const qreal waist = size * 0.18;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(size, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, size));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-size, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -size));
    QRadialGradient halo(centre, size * 0.7);
    QColor clear = colour;
    clear.setAlpha(0);
    halo.setColorAt(0, colour);
    halo.setColorAt(1, clear);
    // The halo fades to clear at 0.7 size, well inside its filled square.
    p.fillRect(QRectF(centre - QPointF(size, size), QSizeF(2 * size, 2 * size)), halo);
    p.fillPath(star, colour);
}

void paintPanel(QPainter& p, const QRectF& r, const QColor& fill, const QColor& rim)
{
    p.save();
    QLinearGradient glass(r.topLeft(), r.bottomLeft());
    glass.setColorAt(0, fill.lighter(140));
    glass.setColorAt(0.5, fill);
    glass.setColorAt(1, fill.darker(130));
    p.setBrush(glass);
    p.setPen(QPen(rim, 1.5));
    p.drawRoundedRect(r, 10, 10);
    p.restore();
}

qreal roll(quint32& state, qreal low, qreal high)
{
    // Unsigned arithmetic wraps modulo 2^32. The top 24 bits divided by 2^24 give a value in [0,
    // 1), so the result lies in [low, high).
    state = state * 1664525u + 1013904223u;
    return low + (high - low) * ((state >> 8) / qreal(1u << 24));
}

} // namespace art::kit
