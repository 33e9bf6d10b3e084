// The three pictures of the result window. The window draws the name label
// (white, centred in the box below) over the picture, so that box sits on a
// dark plate; the painted words carry on from the name below it, or, on the
// draw picture, where no name shows, fill it.
#include "art_paint.h"
#include "art_windows.h"
#include "art_windows_figure.h"
#include "art_windows_kit.h"
#include "art_windows_props.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

// The box where the window draws the name label. Its x-centre, 360.5, centres the words, the
// scored run, the robot and the draw tiles.
const QRectF nameBox(248, 56, 225, 42);
const qreal wordsCentre = nameBox.center().x();

QRectF plate()
{
    // Grows the box 5 px left, 3 px right and 7 px up and down, giving (243, 49, 233, 56). Its
    // right edge, 476, stays inside the 479 px pictures.
    return nameBox.adjusted(-5, -7, 3, 7);
}

void paintNamePlate(QPainter& p)
{
    // Drawn after the scenery and figures, so the label's dark backing covers any confetti under
    // it.
    kit::paintPanel(p, plate(), QColor(14, 10, 44, 225), QColor(255, 214, 120, 210));
}

QFont wordsFont(int pixels)
{
    return letteringFont(QStringLiteral("Nimbus Sans"), pixels, QFont::Black, true);
}

// Words centred under the name, shrunk when needed to stay inside the
// picture's right part.
void paintWords(QPainter& p, const QString& text, int pixels, qreal baseline,
                const kit::TextLook& look)
{
    // Only one shrink step is made. With goldLook, room is 225 - 4 - 4 = 217. A 64 px word 250 px
    // wide is redrawn at int(64 × 217 / 250) = 55 px.
    const qreal room = nameBox.width() - 2 * look.outlineWidth - 4;
    // With no vertical flag, `baseline` is the text's baseline, so different sizes of type on one
    // line still sit on the same line.
    QPainterPath path =
        kit::textPath(text, wordsFont(pixels), QPointF(wordsCentre, baseline), Qt::AlignHCenter);
    const qreal width = path.boundingRect().width();
    if (width > room)
        path = kit::textPath(text, wordsFont(int(pixels * room / width)),
                             QPointF(wordsCentre, baseline), Qt::AlignHCenter);
    kit::paintText(p, path, look);
}

// The three looks differ only in colours, outline width and glow radius. The shadow keeps the
// default (2, 3) offset, and gloss stays on.
kit::TextLook goldLook()
{
    kit::TextLook look;
    look.top = QColor(255, 248, 200);
    look.bottom = QColor(245, 160, 30);
    look.outline = QColor(90, 40, 0);
    look.outlineWidth = 2;
    look.glow = QColor(255, 200, 80, 170);
    look.glowRadius = 9;
    look.shadow = QColor(0, 0, 0, 150);
    return look;
}

kit::TextLook steelLook()
{
    kit::TextLook look;
    look.top = QColor(235, 242, 255);
    look.bottom = QColor(110, 135, 180);
    look.outline = QColor(16, 22, 40);
    look.outlineWidth = 2;
    look.glow = QColor(90, 160, 255, 140);
    look.glowRadius = 8;
    look.shadow = QColor(0, 0, 0, 160);
    return look;
}

kit::TextLook violetLook()
{
    kit::TextLook look;
    look.top = Qt::white;
    look.bottom = QColor(205, 185, 255);
    look.outline = QColor(40, 10, 60);
    look.outlineWidth = 2.5;
    look.glow = QColor(230, 120, 255, 170);
    look.glowRadius = 10;
    look.shadow = QColor(0, 0, 0, 150);
    return look;
}

// A puzzled question mark floating over a head, in a player's colour.
void paintQuestion(QPainter& p, QPointF at, int pixels, const QColor& colour)
{
    // No shadow is set, so it stays transparent and the mark seems to float.
    kit::TextLook look;
    look.top = colour.lighter(170);
    look.bottom = colour;
    look.outline = colour.darker(260);
    look.outlineWidth = 1.5;
    look.glow = QColor(255, 255, 255, 90);
    look.glowRadius = 6;
    const QFont face = letteringFont(QStringLiteral("Nimbus Sans"), pixels, QFont::Black, true);
    kit::paintText(p, kit::textPath(QStringLiteral("?"), face, at, Qt::AlignHCenter), look);
}

void fillRadial(QPainter& p, const QImage& image, QPointF centre, qreal radius, const QColor& inner,
                const QColor& outer)
{
    // The gradient pads beyond `radius`, so the whole image is filled. An alpha-0 outer colour
    // therefore leaves the rest of the picture as it was and adds a local glow.
    QRadialGradient sky(centre, radius);
    sky.setColorAt(0, inner);
    sky.setColorAt(1, outer);
    p.fillRect(image.rect(), sky);
}

} // namespace

QImage winPicture()
{
    QImage image = kit::canvas(479, 385, Qt::black);
    QPainter p(&image);
    kit::prepare(p);
    // The sky's bright centre and the rays share (125, 160) near the hero, so the light seems to
    // come from them.
    fillRadial(p, image, QPointF(125, 160), 430, QColor(0x6a, 0x48, 0xd8),
               QColor(0x0c, 0x08, 0x2a));
    props::paintRays(p, QPointF(125, 160), 460, 16, QColor(255, 225, 130, 80));
    // Confetti covers the whole picture except the name plate.
    props::paintConfetti(p, image.rect(), plate(), 110, 11);
    const figure::Figure hero{QPointF(122, 200),        52,
                              QColor(0x2c, 0xa8, 0x5a), QColor(0xf6, 0xc9, 0xa0),
                              QColor(0x6a, 0x3a, 0x1a), figure::Hair::Spiky,
                              figure::Mood::Cheer,      QStringLiteral("S")};
    // The trophy comes before the figure, so the hand is painted over the stem at rightHand.
    props::paintTrophy(p, figure::rightHand(hero), 58);
    figure::paint(p, hero);
    paintNamePlate(p);
    paintWords(p, QStringLiteral("wins"), 64, 170, goldLook());
    paintWords(p, QStringLiteral("the game !!"), 40, 222, goldLook());
    // With a 52 px tile the run spans 2 × 59.8 + 52 = 171.6 px, from 270.5 to 442.1, close to
    // centred under the words.
    props::paintScoredRun(p, QPointF(wordsCentre - 90, 262), 52);
    return image;
}

QImage lossPicture()
{
    QImage image = kit::canvas(479, 380, Qt::black);
    QPainter p(&image);
    kit::prepare(p);
    QLinearGradient sky(0, 0, 0, 380);
    sky.setColorAt(0, QColor(0x34, 0x3c, 0x56));
    sky.setColorAt(1, QColor(0x0c, 0x10, 0x1a));
    p.fillRect(image.rect(), sky);
    // A translucent glow around the figure, fading to alpha 0, lightens the dark sky behind them.
    fillRadial(p, image, QPointF(125, 230), 190, QColor(80, 100, 150, 120),
               QColor(80, 100, 150, 0));
    // Rain is painted before the figure, so the streaks fall behind them.
    props::paintRain(p, image.rect(), 160, 5);
    const figure::Figure loser{QPointF(125, 205),
                               54,
                               kit::blueS(),
                               QColor(0xf0, 0xc4, 0x9c),
                               QColor(0x2a, 0x22, 0x1e),
                               figure::Hair::Spiky,
                               figure::Mood::Glum,
                               QStringLiteral("S")};
    figure::paint(p, loser);
    // The cloud is painted after the figure and sits over the head at (118, 62).
    props::paintCloud(p, QPointF(118, 62), 150);
    paintNamePlate(p);
    paintWords(p, QStringLiteral("lost to"), 52, 160, steelLook());
    paintWords(p, QStringLiteral("the machine !!"), 36, 208, steelLook());
    // With size 48 the antenna ball tops out near y 232, under the words' baseline at 208. The
    // body would reach y 422, so the 380 px picture cuts it off and only its upper part shows.
    props::paintRobot(p, QPointF(wordsCentre, 290), 48);
    return image;
}

QImage drawPicture()
{
    QImage image = kit::canvas(479, 384, Qt::black);
    QPainter p(&image);
    kit::prepare(p);
    // Two tinted glows over the violet sky, blue behind the left figure and red behind the right,
    // each fading to alpha 0.
    fillRadial(p, image, QPointF(240, 190), 380, QColor(0x4a, 0x22, 0x6e),
               QColor(0x10, 0x06, 0x1e));
    fillRadial(p, image, QPointF(80, 250), 170, QColor(60, 110, 255, 150), QColor(60, 110, 255, 0));
    fillRadial(p, image, QPointF(210, 260), 170, QColor(255, 70, 60, 130), QColor(255, 70, 60, 0));
    const figure::Figure blue{QPointF(105, 218),
                              42,
                              kit::blueS(),
                              QColor(0xf6, 0xc9, 0xa0),
                              QColor(0x3a, 0x26, 0x18),
                              figure::Hair::Spiky,
                              figure::Mood::ShrugLeft,
                              QStringLiteral("S")};
    const figure::Figure red{QPointF(222, 232),
                             42,
                             kit::redO(),
                             QColor(0xe0, 0xac, 0x80),
                             QColor(0x1e, 0x16, 0x12),
                             figure::Hair::Bob,
                             figure::Mood::ShrugRight,
                             QStringLiteral("O")};
    figure::paint(p, blue);
    figure::paint(p, red);
    paintQuestion(p, QPointF(40, 140), 44, kit::blueS());
    paintQuestion(p, QPointF(160, 128), 52, kit::redO());
    // No name label shows on this picture, so no plate is drawn and the words start higher, at
    // baseline 108.
    paintWords(p, QStringLiteral("DRAW !!"), 66, 108, violetLook());
    paintWords(p, QStringLiteral("Nobody wins"), 32, 156, violetLook());
    // The tiles span 272.5 to 322.5 and 398.5 to 448.5. They flank the "=", which is centred at
    // 360.5 with its baseline at 228, near the tiles' 188 to 240 band.
    kit::paintTile(p, QRectF(wordsCentre - 88, 188, 50, 52), QStringLiteral("S"), kit::blueS());
    paintWords(p, QStringLiteral("="), 44, 228, violetLook());
    kit::paintTile(p, QRectF(wordsCentre + 38, 188, 50, 52), QStringLiteral("O"), kit::redO());
    return image;
}

} // namespace art
