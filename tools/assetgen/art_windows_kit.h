#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

// Painting tools shared by the pictures of the settings dialog, the result
// window and the about box: the game's glossy letter tiles and its lettering.
namespace art::kit {

// The colours of the game's two letters.
inline QColor blueS()
{
    return QColor(0x2f, 0x6b, 0xe0);
}
inline QColor redO()
{
    return QColor(0xe0, 0x3a, 0x2f);
}

// An opaque canvas filled with one colour; paint on it with antialiasing on.
QImage canvas(int width, int height, const QColor& fill);
void prepare(QPainter& p);

// The outline of a text. The ink (not the advance box) is aligned to `at`:
// Qt::AlignLeft / AlignHCenter / AlignRight across, AlignVCenter or the
// baseline (no vertical flag) down.
QPainterPath textPath(const QString& text, const QFont& font, QPointF at, Qt::Alignment align);

// How painted words look: a vertical gradient fill with an outline, an
// optional soft glow and drop shadow, and a glossy highlight on the top half.
struct TextLook {
    QColor top;
    QColor bottom;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    QColor glow = Qt::transparent;
    int glowRadius = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset{2, 3};
    bool gloss = true;
};
void paintText(QPainter& p, const QPainterPath& path, const TextLook& look);

// A soft blurred halo of `path` in `colour`.
void paintGlow(QPainter& p, const QPainterPath& path, const QColor& colour, int radius);

// A rounded glossy tile with a white letter, like the board's S and O tiles.
void paintTile(QPainter& p, const QRectF& r, const QString& letter, const QColor& base);

// A thick tick, gradient filled, with an outline.
void paintCheckMark(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark);

// A four-pointed twinkle.
void paintSparkle(QPainter& p, QPointF centre, qreal size, const QColor& colour);

// A rounded dark glass panel with a thin light rim.
void paintPanel(QPainter& p, const QRectF& r, const QColor& fill, const QColor& rim);

// A number in [low, high) from a small deterministic generator, so every run
// draws the same picture; `state` is the generator's seed and state.
qreal roll(quint32& state, qreal low, qreal high);

} // namespace art::kit
