/*
 * Paints a cartoon head-and-shoulders figure whose pose, eyes, brows and mouth depend on its mood.
 * Every coordinate is a multiple of f.size measured from f.head, so one figure scales by changing
 * a single number. paint() draws the layers back to front: the visible arms, the neck and torso,
 * the back hair for a bob, the face, the features, the front hair and, for a glum figure, one more
 * drop. Each later layer covers the earlier ones. Many parts stroke a dark ink outline first and
 * fill over it, so only the outer part of the stroke stays visible. rightHand() reuses armOf(), so
 * a prop placed there lines up with the painted hand.
 */
#include "art_windows_figure.h"

#include "art_windows_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art::figure {

namespace {

const QColor ink(42, 26, 20);

struct Arm {
    QPointF shoulder;
    QPointF elbow;
    QPointF hand;
};

// The neck line sits 0.9 size below the head centre, inside the chin, whose vertical radius is
// 1.02 size. For size 20 it is 18 px below.
qreal neckY(const Figure& f)
{
    return f.head.y() + 0.9 * f.size;
}

// How far the shoulders sit below the neck: a glum figure slumps.
qreal shoulderDrop(const Figure& f)
{
    // Glum figures slump 0.75 size, cheering ones drop 0.45 size, and shrugging ones 0.3 size.
    if (f.mood == Mood::Glum)
        return 0.75 * f.size;
    return (f.mood == Mood::Cheer ? 0.45 : 0.3) * f.size;
}

// A cheering figure shows both arms, ShrugLeft only side −1, ShrugRight only +1, and a glum figure
// none.
bool armShows(const Figure& f, int side)
{
    switch (f.mood) {
    case Mood::Cheer:
        return true;
    case Mood::ShrugLeft:
        return side < 0;
    case Mood::ShrugRight:
        return side > 0;
    case Mood::Glum:
        break;
    }
    return false;
}

// side -1 is the picture's left, +1 its right.
Arm armOf(const Figure& f, int side)
{
    const qreal s = f.size;
    const qreal x = f.head.x();
    const qreal top = neckY(f);
    // Shoulders sit 1.1 size out and 0.25 below the shoulder line. For example, with size 20, head
    // (100, 50) and ShrugRight: top is 68, so the shoulder is (122, 79), the elbow (135, 103) and
    // the hand (145, 87), an arm bent palm up.
    const QPointF shoulder(x + side * 1.1 * s, top + shoulderDrop(f) + 0.25 * s);
    if (f.mood == Mood::Cheer)
        return {shoulder,
                {x + side * 1.85 * s, top - 0.25 * s},
                {x + side * 1.5 * s, f.head.y() - 1.45 * s}};
    return {shoulder, {x + side * 1.75 * s, top + 1.75 * s}, {x + side * 2.25 * s, top + 0.95 * s}};
}

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintArm(QPainter& p, const Figure& f, const Arm& a)
{
    const qreal s = f.size;
    // The ink lines are 2·edge wider than the sleeve and forearm drawn over them, leaving an
    // edge-wide rim. The shirt sleeve comes last so it covers the forearm's elbow end.
    const qreal edge = 0.05 * s;
    const qreal sleeve = 0.55 * s;
    const qreal fore = 0.36 * s;
    const QSizeF hand =
        f.mood == Mood::Cheer ? QSizeF(0.29 * s, 0.29 * s) : QSizeF(0.36 * s, 0.22 * s);
    p.setPen(roundPen(ink, sleeve + 2 * edge));
    p.drawLine(a.shoulder, a.elbow);
    p.setPen(roundPen(ink, fore + 2 * edge));
    p.drawLine(a.elbow, a.hand);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(a.hand, hand.width() + edge, hand.height() + edge);
    p.setPen(roundPen(f.skin, fore));
    p.drawLine(a.elbow, a.hand);
    p.setPen(Qt::NoPen);
    p.setBrush(f.skin);
    p.drawEllipse(a.hand, hand.width(), hand.height());
    p.setPen(roundPen(f.shirt, sleeve));
    p.drawLine(a.shoulder, a.elbow);
    p.setPen(roundPen(f.shirt.lighter(135), 0.12 * s));
    // This is a highlight stripe on the sleeve, moved up and left to match light from the upper
    // left.
    const QPointF lift(-0.12 * s, -0.1 * s);
    p.drawLine(a.shoulder + lift, a.elbow + lift);
}

QPainterPath torsoPath(const Figure& f)
{
    const qreal s = f.size;
    const qreal x = f.head.x();
    const qreal top = neckY(f);
    const qreal shoulder = top + shoulderDrop(f);
    QPainterPath torso;
    // The torso starts at the neck's ±0.4 size width, curves out to the shoulders and drops
    // straight to 8 size below the neck, past the picture's bottom. The two sides mirror each
    // other.
    torso.moveTo(x - 0.4 * s, top);
    torso.cubicTo(x - 0.9 * s, top + 0.05 * s, x - 1.35 * s, shoulder - 0.1 * s, x - 1.45 * s,
                  shoulder + 0.6 * s);
    torso.lineTo(x - 1.55 * s, top + 8 * s);
    torso.lineTo(x + 1.55 * s, top + 8 * s);
    torso.lineTo(x + 1.45 * s, shoulder + 0.6 * s);
    torso.cubicTo(x + 1.35 * s, shoulder - 0.1 * s, x + 0.9 * s, top + 0.05 * s, x + 0.4 * s, top);
    torso.closeSubpath();
    return torso;
}

void paintBody(QPainter& p, const Figure& f)
{
    const qreal s = f.size;
    const qreal x = f.head.x();
    const qreal top = neckY(f);
    p.setPen(roundPen(ink, 0.1 * s));
    p.setBrush(f.skin.darker(118));
    // The neck runs from 0.4 size below the head centre down to the neck line; it is drawn before
    // the torso, which covers its lower end.
    p.drawRect(QRectF(x - 0.3 * s, f.head.y() + 0.4 * s, 0.6 * s, top - f.head.y()));

    const QPainterPath torso = torsoPath(f);
    // The fill covers the inner half of the 0.1-size stroke, leaving a 0.05-size outline outside
    // the torso.
    p.strokePath(torso, roundPen(ink, 0.1 * s));
    // A horizontal gradient across the 3-size torso width, light on the left and dark on the
    // right.
    QLinearGradient cloth(x - 1.5 * s, 0, x + 1.5 * s, 0);
    cloth.setColorAt(0, f.shirt.lighter(130));
    cloth.setColorAt(0.45, f.shirt);
    cloth.setColorAt(1, f.shirt.darker(165));
    p.fillPath(torso, cloth);

    QPainterPath collar;
    // This is an open V, and fillPath() closes it across the neck line.
    collar.moveTo(x - 0.4 * s, top);
    collar.lineTo(x, top + 0.55 * s);
    collar.lineTo(x + 0.4 * s, top);
    p.fillPath(collar, f.skin.darker(112));
    p.strokePath(collar, roundPen(f.shirt.darker(150), 0.14 * s));
    if (!f.badge.isEmpty()) {
        // A badge reading "O" gets a red tile; any other non-empty letter gets a blue one.
        const QColor tile = f.badge == QLatin1String("O") ? kit::redO() : kit::blueS();
        kit::paintTile(p, QRectF(x + 0.45 * s, top + 0.95 * s, 0.5 * s, 0.52 * s), f.badge, tile);
    }
}

void paintHairBack(QPainter& p, const Figure& f)
{
    // Only the bob has hair behind the head; it is painted before the face so the face covers its
    // middle.
    if (f.hairStyle != Hair::Bob)
        return;
    const qreal s = f.size;
    QPainterPath back;
    back.addRoundedRect(QRectF(f.head.x() - 1.18 * s, f.head.y() - 1.12 * s, 2.36 * s, 2.05 * s),
                        0.9 * s, 0.9 * s);
    p.strokePath(back, roundPen(ink, 0.1 * s));
    p.fillPath(back, f.hair.darker(125));
}

void paintFace(QPainter& p, const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    p.setPen(roundPen(ink, 0.1 * s));
    p.setBrush(f.skin.darker(108));
    // The ears, at ±0.93 size, are drawn before the face ellipse so that it hides their inner
    // halves.
    p.drawEllipse(c + QPointF(-0.93 * s, 0.1 * s), 0.2 * s, 0.27 * s);
    p.drawEllipse(c + QPointF(0.93 * s, 0.1 * s), 0.2 * s, 0.27 * s);
    // The gradient's centre is moved up and left, so the face is lightest there and darkens
    // towards its rim.
    QRadialGradient shade(c + QPointF(-0.3 * s, -0.35 * s), 1.5 * s);
    shade.setColorAt(0, f.skin.lighter(118));
    shade.setColorAt(0.6, f.skin);
    shade.setColorAt(1, f.skin.darker(125));
    p.setBrush(shade);
    p.drawEllipse(c, 0.95 * s, 1.02 * s);
}

QPainterPath spikyHair(const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    QPainterPath hair;
    const int points = 15;
    for (int i = 0; i < points; ++i) {
        // There are 15 points over the upper half, from π + 0.1 to 2π − 0.1, where sine is
        // negative, meaning upward on screen. The radius alternates 1.0 and 1.3 size, giving seven
        // spike tips at the odd points.
        const qreal angle = M_PI + 0.1 + (M_PI - 0.2) * i / (points - 1);
        const qreal r = (i % 2 ? 1.3 : 1.0) * s;
        const QPointF at = c + QPointF(qCos(angle) * r, qSin(angle) * r * 1.02);
        i == 0 ? hair.moveTo(at) : hair.lineTo(at);
    }
    for (int i = 0; i <= 8; ++i) {
        // The fringe runs back from right to left in nine zigzag points. Centre points are lifted
        // by up to 0.1 size, so the point at x = 0 sits at −0.76 size, while the outer even points
        // sit at −0.67.
        const qreal x = 0.9 - 1.8 * i / 8.0;
        const qreal drop = (i % 2 ? -0.5 : -0.66) - 0.1 * (1 - qAbs(x));
        hair.lineTo(c + QPointF(x * s, drop * s));
    }
    hair.closeSubpath();
    return hair;
}

QPainterPath bobHair(const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    QPainterPath hair;
    hair.moveTo(c + QPointF(-1.05 * s, 0.3 * s));
    // The arc starts at 190°, just below the left of centre, and sweeps −200° over the top to −10°
    // on the right; the sides then drop to 0.3 size below the centre.
    hair.arcTo(QRectF(c.x() - 1.08 * s, c.y() - 1.14 * s, 2.16 * s, 2.3 * s), 190, -200);
    hair.lineTo(c + QPointF(1.05 * s, 0.3 * s));
    // Two quadratic curves form the fringe, meeting at 0.45 size above the head centre.
    hair.quadTo(c + QPointF(0.8 * s, -0.6 * s), c + QPointF(0.05 * s, -0.45 * s));
    hair.quadTo(c + QPointF(-0.7 * s, -0.6 * s), c + QPointF(-1.05 * s, 0.3 * s));
    hair.closeSubpath();
    return hair;
}

void paintHairFront(QPainter& p, const Figure& f)
{
    const QPainterPath hair = f.hairStyle == Hair::Bob ? bobHair(f) : spikyHair(f);
    // The sheen spans the hair's own bounding box from top to bottom, so it fits both styles.
    const QRectF box = hair.boundingRect();
    QLinearGradient sheen(box.topLeft(), box.bottomLeft());
    sheen.setColorAt(0, f.hair.lighter(150));
    sheen.setColorAt(1, f.hair);
    p.strokePath(hair, roundPen(ink, 0.1 * f.size));
    p.fillPath(hair, sheen);
}

QPointF eye(const Figure& f, int side)
{
    // The eyes sit 0.36 size either side of the centre, very slightly above it.
    return f.head + QPointF(side * 0.36 * f.size, -0.02 * f.size);
}

// Which side's brow goes up and where the pupils look.
int shrugSide(const Figure& f)
{
    // This returns +1 for every mood except ShrugLeft; only the shrug branches of paintEye() and
    // paintBrow() use it.
    return f.mood == Mood::ShrugLeft ? -1 : 1;
}

void paintEye(QPainter& p, const Figure& f, int side)
{
    const qreal s = f.size;
    const QPointF e = eye(f, side);
    // A cheering figure gets closed, upward-arched eyes, with no eyeball or pupil.
    if (f.mood == Mood::Cheer) {
        QPainterPath arc;
        arc.moveTo(e + QPointF(-0.17 * s, 0.07 * s));
        arc.quadTo(e + QPointF(0, -0.24 * s), e + QPointF(0.17 * s, 0.07 * s));
        p.strokePath(arc, roundPen(ink, 0.09 * s));
        return;
    }
    QPainterPath ball;
    ball.addEllipse(e, 0.15 * s, 0.19 * s);
    p.fillPath(ball, Qt::white);
    // Glum pupils look down; shrug pupils look up and towards the shrug side.
    const QPointF look =
        f.mood == Mood::Glum ? QPointF(0, 0.08 * s) : QPointF(0.05 * s * shrugSide(f), -0.06 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(e + look, 0.085 * s, 0.1 * s);
    p.setBrush(Qt::white);
    // A small catchlight up and left of the pupil.
    p.drawEllipse(e + look + QPointF(-0.03 * s, -0.04 * s), 0.028 * s, 0.028 * s);
    if (f.mood == Mood::Glum) {
        // A heavy lid that droops towards the outer corner.
        QPainterPath lid;
        // side flips the lid so its lower edge slopes down towards the outer corner. The lid is
        // clipped to the eyeball, then its edge is drawn as a line.
        lid.moveTo(e + QPointF(-side * 0.2 * s, -0.05 * s));
        lid.lineTo(e + QPointF(side * 0.2 * s, 0.03 * s));
        lid.lineTo(e + QPointF(side * 0.2 * s, -0.3 * s));
        lid.lineTo(e + QPointF(-side * 0.2 * s, -0.3 * s));
        p.save();
        p.setClipPath(ball);
        p.fillPath(lid, f.skin.darker(120));
        p.restore();
        p.drawLine(e + QPointF(-side * 0.17 * s, -0.05 * s),
                   e + QPointF(side * 0.17 * s, 0.02 * s));
    }
    // The eyeball outline is stroked last, so it covers the clipped edge of the lid.
    p.strokePath(ball, roundPen(ink, 0.05 * s));
}

void paintBrow(QPainter& p, const Figure& f, int side)
{
    const qreal s = f.size;
    const QPointF e = eye(f, side);
    // The defaults are the cheering brows. Glum raises the inner end (−0.44) above the outer one
    // (−0.28) and nearly flattens the arch. A shrug lifts the brow on the shrug side and leaves
    // the other one low.
    qreal inner = -0.4, outer = -0.38, arch = -0.1;
    if (f.mood == Mood::Glum) {
        inner = -0.44;
        outer = -0.28;
        arch = -0.02;
    } else if (f.mood != Mood::Cheer) {
        const bool raised = side == shrugSide(f);
        inner = raised ? -0.46 : -0.3;
        outer = raised ? -0.52 : -0.3;
    }
    // The inner end points towards the nose, so −side puts it between the eyes.
    const QPointF from = e + QPointF(-side * 0.14 * s, inner * s);
    const QPointF to = e + QPointF(side * 0.2 * s, outer * s);
    QPainterPath brow;
    brow.moveTo(from);
    brow.quadTo((from + to) / 2 + QPointF(0, arch * s), to);
    p.strokePath(brow, roundPen(f.hair.darker(130), 0.09 * s));
}

QPainterPath teardrop(QPointF tip, qreal size)
{
    QPainterPath drop;
    drop.moveTo(tip);
    // The tip is at the top, and the two mirrored cubics meet 2 size below it, forming the round
    // end.
    drop.cubicTo(tip + QPointF(size * 0.9, size * 1.2), tip + QPointF(size * 0.7, size * 2),
                 tip + QPointF(0, size * 2));
    drop.cubicTo(tip + QPointF(-size * 0.7, size * 2), tip + QPointF(-size * 0.9, size * 1.2), tip);
    return drop;
}

void paintDrop(QPainter& p, QPointF tip, qreal size)
{
    const QPainterPath drop = teardrop(tip, size);
    QLinearGradient water(tip, tip + QPointF(0, 2 * size));
    water.setColorAt(0, QColor(200, 235, 255));
    water.setColorAt(1, QColor(70, 150, 235));
    p.fillPath(drop, water);
    p.strokePath(drop, roundPen(QColor(30, 80, 160), size * 0.15));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The highlight sits on the lower left of the drop.
    p.drawEllipse(tip + QPointF(-size * 0.2, size * 1.3), size * 0.15, size * 0.22);
}

void paintGrin(QPainter& p, const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-0.44 * s, 0.3 * s));
    mouth.quadTo(c + QPointF(0, 0.42 * s), c + QPointF(0.44 * s, 0.3 * s));
    // A deep lower curve down to about 0.8 size, closing the open mouth shape.
    mouth.cubicTo(c + QPointF(0.4 * s, 0.98 * s), c + QPointF(-0.4 * s, 0.98 * s),
                  c + QPointF(-0.44 * s, 0.3 * s));
    p.fillPath(mouth, QColor(110, 20, 24));
    p.save();
    // The tongue and the teeth strip are clipped to the mouth; the strip starts at 0.2 size, above
    // the mouth's 0.3 top, so it fills the whole upper lip line.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 106, 122));
    p.drawEllipse(c + QPointF(0, 0.8 * s), 0.26 * s, 0.16 * s);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - 0.5 * s, c.y() + 0.2 * s, s, 0.24 * s));
    p.restore();
    p.strokePath(mouth, roundPen(ink, 0.06 * s));
}

void paintMouth(QPainter& p, const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    if (f.mood == Mood::Cheer) {
        paintGrin(p, f);
        return;
    }
    QPainterPath mouth;
    if (f.mood == Mood::Glum) {
        // A glum figure gets a frown: the control point above the ends bows the curve upward.
        // Shrugs get a lopsided wavy cubic instead.
        mouth.moveTo(c + QPointF(-0.28 * s, 0.62 * s));
        mouth.quadTo(c + QPointF(0, 0.36 * s), c + QPointF(0.28 * s, 0.62 * s));
    } else {
        mouth.moveTo(c + QPointF(-0.26 * s, 0.52 * s));
        mouth.cubicTo(c + QPointF(-0.1 * s, 0.4 * s), c + QPointF(0.06 * s, 0.62 * s),
                      c + QPointF(0.26 * s, 0.46 * s));
    }
    p.strokePath(mouth, roundPen(ink, 0.075 * s));
}

void paintFeatures(QPainter& p, const Figure& f)
{
    const qreal s = f.size;
    const QPointF c = f.head;
    // Each blush is a radial gradient that fades to clear at 0.22 size, filled over a 0.5-size
    // square so that the corners stay transparent. Glum faces have none.
    if (f.mood != Mood::Glum) {
        for (int side : {-1, 1}) {
            const QPointF at = c + QPointF(side * 0.58 * s, 0.3 * s);
            QRadialGradient blush(at, 0.22 * s);
            blush.setColorAt(0, QColor(255, 110, 120, 150));
            blush.setColorAt(1, QColor(255, 110, 120, 0));
            p.fillRect(QRectF(at - QPointF(0.25 * s, 0.25 * s), QSizeF(0.5 * s, 0.5 * s)), blush);
        }
    }
    for (int side : {-1, 1}) {
        paintEye(p, f, side);
        paintBrow(p, f, side);
    }
    QPainterPath nose;
    nose.moveTo(c + QPointF(-0.05 * s, 0.08 * s));
    nose.quadTo(c + QPointF(0.12 * s, 0.2 * s), c + QPointF(0.0 * s, 0.26 * s));
    p.strokePath(nose, roundPen(f.skin.darker(150), 0.06 * s));
    paintMouth(p, f);
    // A tear under the left eye; paint() adds a second drop beside the head.
    if (f.mood == Mood::Glum)
        paintDrop(p, eye(f, -1) + QPointF(-0.04 * s, 0.24 * s), 0.11 * s);
}

} // namespace

void paint(QPainter& p, const Figure& f)
{
    // save() and restore() keep the many pen and brush changes from reaching the caller.
    p.save();
    // Arms come first so that the torso covers the shoulder ends.
    for (int side : {-1, 1})
        if (armShows(f, side))
            paintArm(p, f, armOf(f, side));
    paintBody(p, f);
    paintHairBack(p, f);
    paintFace(p, f);
    paintFeatures(p, f);
    paintHairFront(p, f);
    if (f.mood == Mood::Glum)
        paintDrop(p, f.head + QPointF(0.86 * f.size, -0.3 * f.size), 0.1 * f.size);
    p.restore();
}

QPointF rightHand(const Figure& f)
{
    // This returns the side +1 hand position whether or not that arm is drawn for the mood.
    return armOf(f, 1).hand;
}

} // namespace art::figure
