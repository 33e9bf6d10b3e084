// The three faces of each picture button: plain, hover and pressed.

#include "art_main.h"
#include "art_paint.h"

#include <QPainter>

namespace art {

namespace {

// Faces are drawn at 4 times this size and then shrunk.
constexpr QSize faceSize(150, 45);
constexpr int fineness = 4;
const QRectF frame(10, 4, 136, 33);
const QPointF shadowOffset(-4, 4);

QString caption(int index)
{
    // `index` must be 0 to 2; the array has only three captions.
    static const char* const captions[] = {"New Game", "Options", "About"};
    return QString::fromLatin1(captions[index]);
}

// The caption in script, centred on the frame.
QPainterPath captionPath(int index)
{
    QPainterPath path;
    path.addText(0, 0, letteringFont("Z003", 28), caption(index));
    const QRectF ink = path.boundingRect();
    // Centres the ink's bounding box on the frame, then moves it 1 pixel lower.
    return path.translated(frame.center() - ink.center() + QPointF(0, 1));
}

// A raised frame with round ends, lit from above, its shadow to the lower left.
void raisedFrame(QPainter& painter)
{
    // A radius of half the height makes both ends fully round.
    const qreal radius = frame.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(frame, radius, radius);
    // The shadow is drawn first so the body covers it.
    softShadow(painter, pill, shadowOffset, 1.5, QColor(150, 150, 150));

    QLinearGradient body(frame.topLeft(), frame.bottomLeft());
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(0.5, QColor(236, 240, 246));
    body.setColorAt(1, QColor(200, 208, 222));
    painter.fillPath(pill, body);

    QPainterPath rim;
    // The rim is inset by 1.5 and its radius cut by the same amount, so its curves follow the
    // outline's.
    rim.addRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
    painter.drawPath(rim);
    painter.setPen(QPen(QColor(70, 84, 110), 1.1));
    painter.drawPath(pill);
}

// Only hover and pressed faces get the frame; the plain face is caption only on white.
QImage face(int index, bool framed, const QColor& ink)
{
    return supersampled(faceSize, fineness, Qt::white, [&](QPainter& painter) {
        if (framed)
            raisedFrame(painter);
        painter.fillPath(captionPath(index), ink);
    });
}

} // namespace

QImage buttonPlain(int index)
{
    return face(index, false, Qt::black);
}

QImage buttonHover(int index)
{
    return face(index, true, Qt::black);
}

QImage buttonPressed(int index)
{
    // Pressed differs from hover only in its red caption.
    return face(index, true, QColor(220, 0, 0));
}

} // namespace art
