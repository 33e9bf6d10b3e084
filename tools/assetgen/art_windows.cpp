// The settings dialog's picture and icon, and the about box's picture.
// The result window's pictures are in art_windows_result.cpp.
#include "art_windows.h"

#include "art_paint.h"
#include "art_windows_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {

namespace {

// Navy is shared by the title outline, the row labels and the icon's gear rim.
const QColor navy(0x1c, 0x2a, 0x5a);

// The vertical centre of each row of the dialog's controls, in pixels, with
// the painted label that names it. Every control starts right of x = 120.
struct RowLabel {
    // This is a plain C string, converted with fromLatin1 when it is painted.
    const char* text;
    qreal centre;
};
// Array order sets the bullet colours: even rows are blue and odd rows red, so "Game mode" gets
// blue. Every centre from 80.5 to 192.5 lies inside the label panel, which spans y 70.5 to 204.5.
const RowLabel rowLabels[] = {
    {"Game mode", 80.5}, {"Points to win", 103}, {"Player 1", 121.5},
    {"Player 2", 145.5}, {"Sound", 168.5},       {"Adult option", 192.5},
};

void paintOptionsTitle(QPainter& p)
{
    kit::TextLook look;
    look.top = QColor(0x8c, 0xb8, 0xff);
    look.bottom = QColor(0x12, 0x37, 0xa8);
    look.outline = navy;
    look.outlineWidth = 1.5;
    look.shadow = QColor(0, 0, 0, 60);
    const QFont title = letteringFont(QStringLiteral("Nimbus Sans"), 38, QFont::Black, true);
    // Without AlignVCenter, textPath() treats y = 41 as the baseline and x = 14 as the left edge
    // of the ink.
    kit::paintText(
        p, kit::textPath(QStringLiteral("Options"), title, QPointF(14, 41), Qt::AlignLeft), look);
    const QFont under = letteringFont(QStringLiteral("Nimbus Sans"), 12, QFont::Normal, true);
    p.fillPath(kit::textPath(QStringLiteral("Configuration of the game"), under, QPointF(16, 61),
                             Qt::AlignLeft),
               QColor(0x70, 0x78, 0x90));
    // The gradient spans x 10 to 330, the same as the 320-wide rule below it, so its
    // blue-to-red-to-white stops fall across the rule's full length.
    QLinearGradient rule(10, 0, 330, 0);
    rule.setColorAt(0, kit::blueS());
    rule.setColorAt(0.6, kit::redO());
    rule.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRectF(10, 65, 320, 2), rule);
}

void paintRowLabels(QPainter& p)
{
    QLinearGradient panel(0, 70, 0, 205);
    panel.setColorAt(0, QColor(0xe6, 0xef, 0xff));
    panel.setColorAt(1, QColor(0xfa, 0xfc, 0xff));
    p.setPen(QPen(QColor(0xc4, 0xd4, 0xf2), 1));
    p.setBrush(panel);
    // The panel ends at x = 116.5, left of the controls that start past x = 120.
    p.drawRoundedRect(QRectF(4.5, 70.5, 112, 134), 8, 8);
    const QFont face = letteringFont(QStringLiteral("Nimbus Sans"), 12, QFont::Bold);
    int row = 0;
    for (const RowLabel& label : rowLabels) {
        const QColor bullet = row++ % 2 ? kit::redO() : kit::blueS();
        // This is an 11 x 11 tile centred on the row with no letter, so it works as a plain
        // coloured bullet.
        kit::paintTile(p, QRectF(10, label.centre - 5.5, 11, 11), QString(), bullet);
        // The ink is centred vertically on the row centre, starting at x = 26, just right of the
        // bullet, which ends at x = 21.
        p.fillPath(kit::textPath(QString::fromLatin1(label.text), face, QPointF(26, label.centre),
                                 Qt::AlignLeft | Qt::AlignVCenter),
                   navy);
    }
}

// The gear of the settings icon with a green tick over its lower right,
// drawn without antialiasing: the icon keeps only 16 colours and a 1-bit mask.
QImage optionsIconAt(int size)
{
    // No prepare() call is made, so this painter draws without antialiasing, as the icon's
    // 16-colour, 1-bit-mask limit needs.
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    // The gear is designed on a 32-unit grid; u is 1 at 32 px and 0.5 at 16 px.
    const qreal u = size / 32.0;
    const QPointF centre(13 * u, 13 * u);
    // The 16 px icon gets six teeth, so that neighbouring teeth do not blur into one another.
    const int teeth = size >= 32 ? 8 : 6;
    QPainterPath gear;
    gear.addEllipse(centre, 9 * u, 9 * u);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        QPainterPath cog;
        // Each tooth is a rectangle above the centre, from 12.8u to 6.8u up, so it overlaps the 9u
        // disc by 2.2u. It is then rotated about the centre, for example in 45° steps for eight
        // teeth.
        cog.addRect(QRectF(-2.6 * u, -12.8 * u, 5.2 * u, 6 * u));
        gear = gear.united(
            QTransform().translate(centre.x(), centre.y()).rotate(tooth * 360.0 / teeth).map(cog));
    }
    QPainterPath hole;
    hole.addEllipse(centre, 3.5 * u, 3.5 * u);
    p.setPen(QPen(navy, 1));
    p.setBrush(QColor(0x5b, 0x7f, 0xc0));
    // Subtracting the 3.5u hole turns the gear into a ring that has a real gap, not just a
    // painted-over centre.
    p.drawPath(gear.subtracted(hole));
    if (size >= 32) {
        p.setPen(QPen(QColor(0xb8, 0xcc, 0xf0), 1));
        // drawArc takes angles in sixteenths of a degree: this is a highlight arc over the top,
        // starting at 60° and spanning 120°, drawn only on the 32 px icon.
        p.drawArc(QRectF(centre.x() - 6 * u, centre.y() - 6 * u, 12 * u, 12 * u), 60 * 16,
                  120 * 16);
    }
    const QPolygonF tick(
        {QPointF(16.5 * u, 21 * u), QPointF(21.5 * u, 26.5 * u), QPointF(29.5 * u, 15 * u)});
    const qreal width = size >= 32 ? 5 : 3;
    // The dark pen, 2 px wider, is drawn first and the light pen over it, leaving a 1 px dark edge
    // on each side. Square caps and miter joins keep the corners hard.
    p.setPen(
        QPen(QColor(0x10, 0x50, 0x10), width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(tick);
    p.setPen(QPen(QColor(0x5c, 0xd0, 0x3c), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(tick);
    return icon;
}

void paintAboutBackground(QPainter& p, const QImage& image)
{
    QLinearGradient sky(0, 0, 0, 299);
    sky.setColorAt(0, QColor(0x12, 0x1c, 0x4a));
    sky.setColorAt(1, QColor(0x2a, 0x12, 0x46));
    p.fillRect(image.rect(), sky);
    const QFont faint = letteringFont(QStringLiteral("Nimbus Sans"), 28, QFont::Bold);
    // A fixed seed makes the 26 faint letters land in the same places on every run.
    quint32 seed = 3;
    for (int i = 0; i < 26; ++i) {
        // x is drawn from [0, 400) and y from [20, 300); both rolls advance the same seed.
        const QPointF at(kit::roll(seed, 0, 400), kit::roll(seed, 20, 300));
        const QString letter = i % 2 ? QStringLiteral("O") : QStringLiteral("S");
        p.fillPath(kit::textPath(letter, faint, at, Qt::AlignHCenter | Qt::AlignVCenter),
                   QColor(255, 255, 255, 14));
    }
    p.setPen(QPen(QColor(0xff, 0xd6, 0x78), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 398, 297)); // inside the 299 rows the window shows
}

void paintAboutTitle(QPainter& p)
{
    const QString name = QStringLiteral("ZANTER");
    const qreal tile = 50;
    const qreal pitch = 57;
    // The row is five pitches plus one tile wide, 5 × 57 + 50 = 335, so left = (400 − 335) / 2 =
    // 32.5. The six letters' tiles therefore end at x = 367.5.
    const qreal left = (400 - (5 * pitch + tile)) / 2;
    QPainterPath halo;
    halo.addRoundedRect(QRectF(left, 26, 5 * pitch + tile, 52), 10, 10);
    // The glow is painted before the tiles so that it shows only around them.
    kit::paintGlow(p, halo, QColor(120, 160, 255, 110), 14);
    for (int i = 0; i < name.size(); ++i) {
        const QColor base = i % 2 ? kit::redO() : kit::blueS();
        kit::paintTile(p, QRectF(left + i * pitch, 26, tile, 52), name.mid(i, 1), base);
    }
}

void paintAboutLine(QPainter& p, const QString& text, const QFont& face, qreal baseline,
                    const QColor& colour)
{
    // x = 200 is the middle of the 400-wide picture, and baseline is used as the text's baseline.
    p.fillPath(kit::textPath(text, face, QPointF(200, baseline), Qt::AlignHCenter), colour);
}

void paintAboutCredits(QPainter& p)
{
    const QString family = QStringLiteral("Nimbus Sans");
    paintAboutLine(p, QStringLiteral("Version 1.00"),
                   letteringFont(family, 16, QFont::Normal, true), 110, QColor(0xff, 0xd6, 0x78));
    QLinearGradient rule(60, 0, 340, 0);
    rule.setColorAt(0, QColor(255, 255, 255, 0));
    rule.setColorAt(0.5, QColor(255, 255, 255, 160));
    rule.setColorAt(1, QColor(255, 255, 255, 0));
    // This rule fades out at both ends and sits between the version line and the credits.
    p.fillRect(QRectF(60, 124, 280, 1.5), rule);
    paintAboutLine(p, QStringLiteral("Made by the Zanter team"),
                   letteringFont(family, 20, QFont::Bold), 158, Qt::white);
    paintAboutLine(p, QStringLiteral("Contain no vegetable"),
                   letteringFont(family, 16, QFont::Normal, true), 188, QColor(0xa8, 0xe8, 0x98));
    paintAboutLine(p, QStringLiteral("Left click: S  -  Right click: O"),
                   letteringFont(family, 16, QFont::Bold), 226, QColor(0xd8, 0xe2, 0xff));
    paintAboutLine(p, QStringLiteral("click anywhere to close"),
                   letteringFont(family, 11, QFont::Normal, true), 291, QColor(255, 255, 255, 120));
}

// A mouse whose left button is the blue S and whose right button is the red O.
void paintAboutMouse(QPainter& p)
{
    // The body spans x 182 to 218, centred on x = 200; the buttons end at split, 19 px below its
    // top (y = 253).
    const QRectF body(182, 234, 36, 46);
    QPainterPath shell;
    shell.addRoundedRect(body, 16, 18);
    // save() is needed because the clip, pen and brush change here; restore() at the end puts them
    // back for the caller.
    p.save();
    // The shadow is the shell moved 2 px right and 3 px down, painted before the shell so that
    // only its offset part shows.
    p.fillPath(shell.translated(2, 3), QColor(0, 0, 0, 90));
    QLinearGradient grey(body.topLeft(), body.topRight());
    grey.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
    grey.setColorAt(1, QColor(0x9a, 0xa2, 0xb4));
    p.fillPath(shell, grey);
    // Clipping to the shell gives the square button rectangles the shell's rounded top.
    p.setClipPath(shell);
    const qreal split = body.top() + 19;
    const QFont face = letteringFont(QStringLiteral("Nimbus Sans"), 12, QFont::Bold);
    for (int side = 0; side < 2; ++side) {
        // Each half is 18 wide: the left button spans 182 to 200 and the right one 200 to 218.
        const QRectF button(body.left() + side * 18, body.top(), 18, split - body.top());
        const QColor base = side ? kit::redO() : kit::blueS();
        QLinearGradient shine(button.topLeft(), button.bottomLeft());
        shine.setColorAt(0, base.lighter(150));
        shine.setColorAt(1, base.darker(130));
        p.fillRect(button, shine);
        p.fillPath(kit::textPath(side ? QStringLiteral("O") : QStringLiteral("S"), face,
                                 button.center(), Qt::AlignHCenter | Qt::AlignVCenter),
                   Qt::white);
    }
    // Clipping is turned off so that the seam lines and the outline are not trimmed to the inside
    // of the shell.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x20, 0x24, 0x30), 1.5));
    p.drawLine(QPointF(200, body.top()), QPointF(200, split));
    p.drawLine(QPointF(body.left(), split), QPointF(body.right(), split));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shell);
    p.restore();
}

} // namespace

QImage optionsPicture()
{
    QImage image = kit::canvas(340, 220, Qt::white);
    QPainter p(&image);
    kit::prepare(p);
    paintOptionsTitle(p);
    QPainterPath halo;
    halo.addEllipse(QRectF(282, 10, 44, 44));
    // A soft green glow is placed behind the check mark drawn next, with the glow's ellipse
    // sitting inside the check's rectangle.
    kit::paintGlow(p, halo, QColor(120, 220, 90, 90), 10);
    kit::paintCheckMark(p, QRectF(278, 8, 52, 50), QColor(0x9c, 0xf0, 0x6c),
                        QColor(0x1e, 0x80, 0x1e));
    paintRowLabels(p);
    return image;
}

QList<QImage> optionsIcon()
{
    // The icon images are listed with 32 px first, then 16 px.
    return {optionsIconAt(32), optionsIconAt(16)};
}

QImage aboutPicture()
{
    // The black fill is covered completely by the sky gradient in paintAboutBackground().
    QImage image = kit::canvas(400, 300, Qt::black);
    QPainter p(&image);
    kit::prepare(p);
    paintAboutBackground(p, image);
    paintAboutTitle(p);
    paintAboutCredits(p);
    paintAboutMouse(p);
    return image;
}

} // namespace art
