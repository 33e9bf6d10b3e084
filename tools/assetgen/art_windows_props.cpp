/*
 * Paints the props of the result pictures with a caller's QPainter: fans of rays, seeded confetti
 * and rain, a gold trophy, a storm cloud with a lightning bolt, a robot and a struck-through S, O,
 * S tile run. Each public function takes a position and one length, and derives every coordinate
 * as a multiple of that length, so a prop keeps its shape at any size. Confetti and rain take
 * their values from kit::roll on a copy of the caller's seed, so a given seed gives the same
 * picture on every run. paintRays and paintScoredRun do not call save and restore; the other
 * public functions do.
 */
#include "art_windows_props.h"

#include "art_paint.h"
#include "art_windows_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art::props {

namespace {

// Round caps and joins keep thick strokes, such as the trophy handles and the robot's grin, from
// ending or turning in sharp corners.
QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Runs across x from `left` to `right`. It is dark at both ends and brightest at 30%, so a flat
// fill reads as a rounded metal surface.
QLinearGradient gold(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(0x8a, 0x5a, 0x00));
    g.setColorAt(0.3, QColor(0xff, 0xe8, 0x8a));
    g.setColorAt(0.6, QColor(0xf2, 0xb4, 0x2a));
    g.setColorAt(1, QColor(0x8a, 0x58, 0x00));
    return g;
}

// The gradient's centre sits 0.35 radius up and to the left, and the gradient reaches 1.4 radius.
// The far lower-right edge is about 1.49 radius from that centre, so it gets the plain darker(200)
// tone, and the highlight stays upper left.
void paintGlossBall(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient ball(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(0.25, colour.lighter(130));
    ball.setColorAt(1, colour.darker(200));
    p.setPen(roundPen(colour.darker(300), radius * 0.15));
    p.setBrush(ball);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

// Ray i is a wedge with straight edges that starts at angle 2πi/rays and spans π/rays, half of its
// slot, so rays and gaps are equally wide. With 16 rays each wedge is 11.25° and a new one starts
// every 22.5°. A count of zero or less leaves the path empty.
void paintRays(QPainter& p, QPointF centre, qreal radius, int rays, const QColor& colour)
{
    QPainterPath fan;
    for (int i = 0; i < rays; ++i) {
        const qreal from = 2 * M_PI * i / rays;
        const qreal to = from + M_PI / rays;
        fan.moveTo(centre);
        fan.lineTo(centre + radius * QPointF(qCos(from), qSin(from)));
        fan.lineTo(centre + radius * QPointF(qCos(to), qSin(to)));
        fan.closeSubpath();
    }
    // The same colour fades to alpha 0 at `radius`, so the rays dim towards their tips.
    QRadialGradient fade(centre, radius);
    QColor clear = colour;
    clear.setAlpha(0);
    fade.setColorAt(0, colour);
    fade.setColorAt(1, clear);
    p.fillPath(fan, fade);
}

void paintConfetti(QPainter& p, const QRectF& area, const QRectF& keepClear, int count,
                   quint32 seed)
{
    // Five colours, matching the [0, 5) roll below. Truncating that roll gives indexes 0 to 4.
    const QColor colours[] = {kit::blueS().lighter(130), kit::redO().lighter(120),
                              QColor(255, 214, 80), QColor(120, 220, 120), Qt::white};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(kit::roll(seed, area.left(), area.right()),
                         kit::roll(seed, area.top(), area.bottom()));
        const QColor colour = colours[int(kit::roll(seed, 0, 5))];
        const qreal turn = kit::roll(seed, 0, 180);
        const qreal size = kit::roll(seed, 3, 7);
        // Each piece uses five rolls before this test. A piece that lands within 6 px of
        // `keepClear` is dropped after those rolls are used.
        if (keepClear.adjusted(-6, -6, 6, 6).contains(at))
            continue;
        // Pieces 0, 7, 14 and so on become sparkles at 1.6 times their size, 4.8 to 11.2 px,
        // unless they were dropped above.
        if (i % 7 == 0) {
            kit::paintSparkle(p, at, size * 1.6, QColor(255, 250, 220, 230));
            continue;
        }
        p.save();
        p.translate(at);
        p.rotate(turn);
        p.setBrush(colour);
        // The strip is `size` wide and 0.8 to 2 times `size` tall, and its top edge sits `size`
        // above the point. Because of that, the rotation turns it about a point near its upper
        // middle.
        p.drawRect(QRectF(-size / 2, -size, size, size * 2 * kit::roll(seed, 0.4, 1)));
        p.restore();
    }
    p.restore();
}

void paintRain(QPainter& p, const QRectF& area, int count, quint32 seed)
{
    p.save();
    for (int i = 0; i < count; ++i) {
        const QPointF at(kit::roll(seed, area.left(), area.right()),
                         kit::roll(seed, area.top(), area.bottom()));
        const qreal length = kit::roll(seed, 10, 22);
        // Each streak gets its own alpha, 40 to 110, so the rain has depth. The streak drops 10 to
        // 22 px and slants left by a quarter of its length.
        p.setPen(roundPen(QColor(170, 200, 235, int(kit::roll(seed, 40, 110))), 1.3));
        p.drawLine(at, at + QPointF(-length * 0.25, length));
    }
    p.restore();
}

void paintTrophy(QPainter& p, QPointF grip, qreal width)
{
    const qreal w = width;
    // The rim's centre sits 1.15 w above `grip`. The bowl ends 0.85 w lower, 0.3 w above `grip`.
    // The stem then runs down to `grip`, and the foot flares to ±0.3 w, 0.3 w below it.
    const QPointF top(grip.x(), grip.y() - 1.15 * w);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The handles are drawn before the cup, so the bowl hides their inner halves. Each ring is
    // stroked dark and wide, then gold and narrow, which gives it an outline.
    for (int side : {-1, 1}) {
        const QPointF handle = top + QPointF(side * 0.5 * w, 0.28 * w);
        p.setPen(roundPen(QColor(0x5a, 0x38, 0x00), 0.13 * w));
        p.drawEllipse(handle, 0.2 * w, 0.22 * w);
        p.setPen(roundPen(QColor(0xf2, 0xb4, 0x2a), 0.07 * w));
        p.drawEllipse(handle, 0.2 * w, 0.22 * w);
    }
    QPainterPath cup;
    cup.moveTo(top + QPointF(-0.5 * w, 0));
    cup.lineTo(top + QPointF(0.5 * w, 0));
    cup.cubicTo(top + QPointF(0.5 * w, 0.55 * w), top + QPointF(0.2 * w, 0.8 * w),
                top + QPointF(0.07 * w, 0.85 * w));
    cup.lineTo(grip + QPointF(0.07 * w, 0));
    cup.lineTo(grip + QPointF(0.3 * w, 0.3 * w));
    cup.lineTo(grip + QPointF(-0.3 * w, 0.3 * w));
    cup.lineTo(grip + QPointF(-0.07 * w, 0));
    cup.lineTo(top + QPointF(-0.07 * w, 0.85 * w));
    cup.cubicTo(top + QPointF(-0.2 * w, 0.8 * w), top + QPointF(-0.5 * w, 0.55 * w),
                top + QPointF(-0.5 * w, 0));
    cup.closeSubpath();
    // The stroke comes before the fill, so the fill covers the inner half of the 0.06 w outline
    // and only its outer 0.03 w shows.
    p.strokePath(cup, roundPen(QColor(0x5a, 0x38, 0x00), 0.06 * w));
    p.fillPath(cup, gold(grip.x() - 0.5 * w, grip.x() + 0.5 * w));
    p.setPen(roundPen(QColor(0x5a, 0x38, 0x00), 0.04 * w));
    p.setBrush(QColor(0xb0, 0x78, 0x10));
    // A darker ellipse over the rim, 0.5 w by 0.1 w, shows the cup's open top.
    p.drawEllipse(top, 0.5 * w, 0.1 * w);
    kit::paintSparkle(p, top + QPointF(-0.2 * w, 0.3 * w), 0.16 * w, Qt::white);
    p.restore();
}

void paintCloud(QPainter& p, QPointF centre, qreal width)
{
    // One unit is a quarter of the width. The base bar spans from -1.9 u to +1.7 u across the
    // centre.
    const qreal u = width / 4;
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(centre.x() - 1.9 * u, centre.y() - 0.1 * u, 3.6 * u, 0.85 * u),
                         0.4 * u, 0.4 * u);
    const qreal puffs[][4] = {
        {-1.2, 0.2, 0.8, 0.65}, {-0.3, -0.35, 1.0, 0.9}, {0.8, -0.1, 0.85, 0.75}};
    for (const auto& puff : puffs) {
        QPainterPath round;
        round.addEllipse(centre + QPointF(puff[0] * u, puff[1] * u), puff[2] * u, puff[3] * u);
        // The puffs are united into one outline, so the stroke traces only the outside and no
        // seams show inside the cloud.
        cloud = cloud.united(round);
    }
    QLinearGradient shade(centre - QPointF(0, 1.2 * u), centre + QPointF(0, 0.8 * u));
    shade.setColorAt(0, QColor(0x9a, 0xa2, 0xb4));
    shade.setColorAt(1, QColor(0x3c, 0x42, 0x52));
    p.save();
    p.strokePath(cloud, roundPen(QColor(0x1c, 0x20, 0x2a), 0.08 * u));
    p.fillPath(cloud, shade);
    p.setPen(roundPen(QColor(255, 230, 90), 0.12 * u));
    // The bolt starts 0.6 u below the centre, inside the base bar, which ends at 0.75 u. Because
    // it is drawn after the fill, it seems to come out of the cloud and ends 1.8 u down.
    p.drawPolyline(
        QPolygonF({centre + QPointF(0.3 * u, 0.6 * u), centre + QPointF(0.05 * u, 1.2 * u),
                   centre + QPointF(0.35 * u, 1.15 * u), centre + QPointF(0.1 * u, 1.8 * u)}));
    p.restore();
}

namespace {

// The dark outline and lettering colour shared by the robot's parts.
const QColor steel(0x2a, 0x2f, 0x3a);

QLinearGradient metal(qreal left, qreal right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(0xe8, 0xec, 0xf2));
    g.setColorAt(1, QColor(0x7a, 0x84, 0x96));
    return g;
}

void paintRobotBody(QPainter& p, QPointF head, qreal s)
{
    p.setPen(roundPen(steel, 0.05 * s));
    p.setBrush(metal(head.x() - s, head.x() + s));
    // The body starts 0.75 s below the head's centre and is 1.8 s by 2 s. "COM" is centred 1.35 s
    // down, inside the body.
    p.drawRoundedRect(QRectF(head.x() - 0.9 * s, head.y() + 0.75 * s, 1.8 * s, 2 * s), 0.25 * s,
                      0.25 * s);
    const QFont face = letteringFont(QStringLiteral("Nimbus Sans"), qRound(0.42 * s), QFont::Bold);
    p.fillPath(kit::textPath(QStringLiteral("COM"), face, head + QPointF(0, 1.35 * s),
                             Qt::AlignHCenter | Qt::AlignVCenter),
               steel);
    p.setPen(roundPen(steel, 0.05 * s));
    // The antenna starts 0.6 s above the centre, inside the head, which reaches up to 0.62 s. The
    // head is painted afterwards and hides the joint.
    p.drawLine(head + QPointF(0, -0.6 * s), head + QPointF(0, -1.0 * s));
    paintGlossBall(p, head + QPointF(0, -1.05 * s), 0.16 * s, kit::redO());
}

void paintRobotHead(QPainter& p, QPointF head, qreal s)
{
    p.setPen(roundPen(steel, 0.05 * s));
    p.setBrush(metal(head.x() - s, head.x() + s));
    // The ear blocks are centred 0.85 s out and drawn before the head, which is 0.8 s wide on each
    // side, so only their outer parts show.
    for (int side : {-1, 1})
        p.drawRoundedRect(
            QRectF(head.x() + side * 0.85 * s - 0.12 * s, head.y() - 0.25 * s, 0.24 * s, 0.5 * s),
            0.08 * s, 0.08 * s);
    p.drawRoundedRect(QRectF(head.x() - 0.8 * s, head.y() - 0.62 * s, 1.6 * s, 1.24 * s), 0.3 * s,
                      0.3 * s);
    p.setBrush(QColor(0x08, 0x16, 0x1e));
    p.drawRoundedRect(QRectF(head.x() - 0.62 * s, head.y() - 0.45 * s, 1.24 * s, 0.9 * s), 0.15 * s,
                      0.15 * s);
    QPainterPath grin;
    // Each eye is an upturned chevron and the mouth a downward curve. The glow goes under the
    // stroke, so the face seems to shine.
    for (int side : {-1, 1}) {
        const QPointF eye = head + QPointF(side * 0.28 * s, -0.1 * s);
        grin.moveTo(eye + QPointF(-0.13 * s, 0.05 * s));
        grin.lineTo(eye + QPointF(0, -0.08 * s));
        grin.lineTo(eye + QPointF(0.13 * s, 0.05 * s));
    }
    grin.moveTo(head + QPointF(-0.3 * s, 0.15 * s));
    grin.quadTo(head + QPointF(0, 0.42 * s), head + QPointF(0.3 * s, 0.15 * s));
    kit::paintGlow(p, grin, QColor(60, 255, 200, 200), qRound(0.12 * s));
    p.strokePath(grin, roundPen(QColor(190, 255, 235), 0.07 * s));
}

} // namespace

void paintRobot(QPainter& p, QPointF head, qreal size)
{
    p.save();
    // The body comes first so that the head can cover the antenna's base.
    paintRobotBody(p, head, size);
    paintRobotHead(p, head, size);
    p.restore();
}

void paintScoredRun(QPainter& p, QPointF topLeft, qreal tile)
{
    // Tiles sit 1.15 tile apart, so the gaps are 0.15 tile wide. With a 52 px tile the pitch is
    // 59.8 and the strike line runs 119.6 px from the first tile's centre to the third's.
    const qreal pitch = tile * 1.15;
    const QString letters[] = {QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("S")};
    for (int i = 0; i < 3; ++i) {
        const QColor base = i == 1 ? kit::redO() : kit::blueS();
        kit::paintTile(p, QRectF(topLeft + QPointF(i * pitch, 0), QSizeF(tile, tile * 1.03)),
                       letters[i], base);
    }
    const QPointF from = topLeft + QPointF(tile / 2, tile / 2);
    const QPointF to = from + QPointF(2 * pitch, 0);
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    kit::paintGlow(p, line, QColor(255, 220, 90, 220), qRound(tile * 0.18));
    // The pen is at least 3 px, so small runs keep a visible line. A 52 px tile gives 4.16 px and
    // a glow radius of 9.
    p.strokePath(line, roundPen(Qt::black, qMax<qreal>(3, tile * 0.08)));
}

} // namespace art::props
