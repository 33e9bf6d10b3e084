// The letter tiles of the board and the application icon.

#include "art_main.h"
#include "art_paint.h"

#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

// Tiles are painted in these final-pixel coordinates; with fineness 8, supersampled() draws them
// on a 264 x 272 canvas and then scales the result down.
constexpr QSize tileSize(33, 34);
constexpr int fineness = 8;

// The S's blue palette; sDark and sOutline are also used by the icon's plainer S.
const QColor sLight(120, 190, 255);
const QColor sDark(10, 60, 170);
const QColor sOutline(5, 30, 95);

// A faint raised square, so a placed letter reads as a tile on the white board.
void tileGround(QPainter& painter)
{
    // The face is inset by half a pixel on each side so that its 0.6-wide rim stays inside the 33
    // x 34 canvas.
    const QRectF face(0.5, 0.5, tileSize.width() - 1.0, tileSize.height() - 1.0);
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(236, 240, 246));
    painter.setPen(QPen(QColor(222, 228, 236), 0.6));
    painter.setBrush(light);
    painter.drawRoundedRect(face, 4, 4);
}

QPainterPath letterS(const QRectF& box)
{
    // The font is built at 200 px only to get a detailed outline, because fittedText() rescales
    // the ink to fill the box.
    return fittedText(QStringLiteral("S"), letteringFont("DejaVu Sans", 200, QFont::Black), box);
}

// A red ball lit from the upper left, with its shadow.
void ball(QPainter& painter, QPointF centre, qreal radius)
{
    // This is a flat ellipse under the ball, painted first so the ball covers its top. For tileO's
    // radius 11.5 it is centred at (17.65, 26.58) with semi-axes of 9.2 by 1.84.
    QPainterPath shadow;
    shadow.addEllipse(QPointF(centre.x() + radius * 0.1, centre.y() + radius * 0.92), radius * 0.8,
                      radius * 0.16);
    softShadow(painter, shadow, {0, 0}, radius * 0.12, QColor(0, 0, 0, 70));

    // The focal point is moved 0.45 radius up and left, so the bright stop sits at the upper left.
    // For radius 11.5 the shift is 5.175 px on each axis.
    QRadialGradient body(centre, radius, centre - QPointF(radius, radius) * 0.45);
    body.setColorAt(0, QColor(255, 190, 175));
    body.setColorAt(0.3, QColor(250, 55, 40));
    body.setColorAt(0.8, QColor(185, 0, 0));
    body.setColorAt(1, QColor(110, 0, 0));
    painter.setPen(QPen(QColor(90, 0, 0), radius * 0.05));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // A highlight ellipse in the upper-left quarter that fades from nearly opaque to faint going
    // downwards.
    const QRectF spot(centre.x() - radius * 0.62, centre.y() - radius * 0.78, radius * 0.9,
                      radius * 0.55);
    QLinearGradient shine(spot.topLeft(), spot.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    shine.setColorAt(1, QColor(255, 255, 255, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(spot);
}

void glossyS(QPainter& painter, const QRectF& box, qreal outline)
{
    const QPainterPath s = letterS(box);
    // The shadow offset and the blur are both 5% of the box size, which is about 1 px for the
    // tile's 19 x 25 box.
    softShadow(painter, s, QPointF(box.width() * 0.05, box.height() * 0.05), box.width() * 0.05,
               QColor(0, 0, 40, 90));
    glossy(painter, s, sLight, sDark, sOutline, outline);
}

} // namespace

QImage tileS()
{
    return supersampled(tileSize, fineness, Qt::white, [](QPainter& painter) {
        tileGround(painter);
        // The 19 x 25 box leaves 7 px on the left and right and 4 px above and 5 below inside the
        // 33 x 34 tile.
        glossyS(painter, QRectF(7, 4, 19, 25), 0.7);
    });
}

QImage tileO()
{
    return supersampled(tileSize, fineness, Qt::white, [](QPainter& painter) {
        tileGround(painter);
        ball(painter, QPointF(16.5, 16), 11.5);
    });
}

QImage appIcon()
{
    // The background is transparent so that the corners outside the rounded rectangle stay clear.
    return supersampled(QSize(32, 32), fineness, Qt::transparent, [](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 0, 128), 1));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
        // Sixteen colours cannot hold the gloss: a plain deep gradient instead.
        const QPainterPath s = letterS(QRectF(3, 3, 16, 22));
        // shaded() only fills, so the outline is stroked separately on the next line.
        shaded(painter, s, QColor(60, 140, 255), sDark);
        painter.strokePath(s, QPen(sOutline, 0.9));
        // The ball overlaps the S's lower right: the S box ends at x = 19, and the ball spans x 15
        // to 30.
        ball(painter, QPointF(22.5, 21), 7.5);
    });
}

} // namespace art
