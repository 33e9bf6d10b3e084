#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>

#include <functional>

// Drawing helpers shared by the main window's pictures.
namespace art {

// A lettering font at a pixel size, unhinted so that outlines scale smoothly.
QFont letteringFont(const QString& family, int pixelSize, int weight = QFont::Normal,
                    bool italic = false);

// The outline of `text`, scaled uniformly so that its ink fits `box`, and
// placed in it as `align` says.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box,
                        Qt::Alignment align = Qt::AlignCenter);

// Draws at `factor` times the size and scales down smoothly: small pictures
// get finer edges than antialiasing alone gives. The canvas starts filled
// with `background` (which may be transparent).
QImage supersampled(QSize size, int factor, const QColor& background,
                    const std::function<void(QPainter&)>& draw);

// Fills `shape` with a top-to-bottom gradient from `light` to `dark`.
void shaded(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& dark);

// Fills `shape` as shaded() does, strokes
// it with `outline` and lays a white gloss over its upper part.
void glossy(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& dark,
            const QColor& outline, qreal outlineWidth);

// A shadow of `shape` moved by `offset`, in `colour`, fading out over
// `blur` pixels around its edge.
void softShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                const QColor& colour);

} // namespace art
