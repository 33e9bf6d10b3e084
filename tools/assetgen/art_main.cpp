// The main window's background: the board grid and the painted lettering
// around the labels and picture buttons.

#include "art_main.h"
#include "art_paint.h"

#include <QPainter>

namespace art {

namespace {

constexpr QSize boardSize(532, 393);
const QColor gridGrey(0xa8, 0xa8, 0xa8);
const int gridX[] = {6, 44, 83, 121, 159, 198, 236, 275, 313, 351};
const int gridY[] = {6, 44, 83, 121, 160, 198, 236, 275, 313, 352};

const QColor titleLight(95, 175, 255);
const QColor titleDark(8, 52, 160);
const QColor titleOutline(4, 26, 90);
const QColor letterLight(40, 110, 220); // small lettering: no gloss, a deeper top
const QColor accentRed(200, 20, 20);

// Text whose ink ends at `right` and whose baseline lies at `baseline`.
QPainterPath textEndingAt(const QString& text, const QFont& font, qreal right, qreal baseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(right - path.boundingRect().right(), baseline);
}

void grid(QPainter& painter)
{
    const QRect area(gridX[0], gridY[0], gridX[9] - gridX[0] + 1, gridY[9] - gridY[0] + 1);
    QPainterPath card;
    card.addRect(area);
    softShadow(painter, card, QPointF(2, 2), 2, QColor(0, 0, 0, 40));
    painter.fillRect(area, Qt::white);
    for (int x : gridX)
        painter.fillRect(x, area.top(), 1, area.height(), gridGrey);
    for (int y : gridY)
        painter.fillRect(area.left(), y, area.width(), 1, gridGrey);
}

// "Zanter" in glossy blue with the version note under it.
void titleLogo(QPainter& painter)
{
    const QPainterPath title = fittedText(QStringLiteral("Zanter"),
                                          letteringFont("URW Bookman", 120, QFont::DemiBold, true),
                                          QRectF(360, 8, 164, 54));
    softShadow(painter, title, QPointF(2, 3), 2, QColor(0, 0, 40, 90));
    glossy(painter, title, titleLight, titleDark, titleOutline, 1.2);

    const QPainterPath motto =
        fittedText(QStringLiteral("the S-O-S game"), letteringFont("Z003", 40),
                   QRectF(366, 68, 96, 18), Qt::AlignLeft | Qt::AlignVCenter);
    painter.fillPath(motto, QColor(40, 40, 60));

    const QRectF badge(470, 68, 50, 18);
    QPainterPath pill;
    pill.addRoundedRect(badge, 9, 9);
    glossy(painter, pill, QColor(255, 120, 110), accentRed, QColor(120, 0, 0), 0.8);
    const QPainterPath version =
        fittedText(QStringLiteral("v1.00"), letteringFont("DejaVu Sans", 40, QFont::Bold),
                   badge.adjusted(9, 4.5, -9, -4.5));
    painter.fillPath(version, Qt::white);
}

// "Score" above the two name and score rows, with a fading underline.
void scoreHeading(QPainter& painter)
{
    const QPainterPath heading =
        fittedText(QStringLiteral("Score"), letteringFont("URW Bookman", 60, QFont::DemiBold, true),
                   QRectF(376, 247, 80, 17), Qt::AlignLeft | Qt::AlignBottom);
    softShadow(painter, heading, QPointF(1, 1.5), 1, QColor(0, 0, 40, 60));
    shaded(painter, heading, letterLight, titleDark);
    QLinearGradient fade(376, 0, 512, 0);
    fade.setColorAt(0, accentRed);
    fade.setColorAt(1, QColor(255, 255, 255));
    painter.fillRect(QRectF(376, 266.5, 136, 2), fade);
}

// The makers' mark: a small glossy emblem, "Zanter" and "team" under it.
void makerLogo(QPainter& painter)
{
    const QRectF emblem(372, 318, 34, 34);
    QPainterPath disc;
    disc.addEllipse(emblem);
    softShadow(painter, disc, QPointF(1.5, 2), 1.5, QColor(0, 0, 0, 80));
    glossy(painter, disc, QColor(255, 215, 90), QColor(215, 110, 0), QColor(120, 60, 0), 1);
    const QPainterPath monogram =
        fittedText(QStringLiteral("Z"), letteringFont("URW Bookman", 80, QFont::DemiBold, true),
                   emblem.adjusted(9, 7, -9, -8));
    painter.fillPath(monogram, QColor(110, 40, 0));

    const QPainterPath name = fittedText(QStringLiteral("Zanter"),
                                         letteringFont("URW Bookman", 60, QFont::DemiBold, true),
                                         QRectF(412, 318, 96, 18), Qt::AlignLeft | Qt::AlignBottom);
    painter.fillPath(name, QColor(50, 50, 70));
    // "team" has no ascender or descender: a shorter box keeps its letters
    // the size of small lettering rather than of the name above.
    const QPainterPath team = fittedText(QStringLiteral("team"), letteringFont("Z003", 40),
                                         QRectF(414, 340, 70, 9), Qt::AlignLeft | Qt::AlignTop);
    painter.fillPath(team, accentRed);
}

// "Now playing :" ending just left of the turn label, on its baseline.
void turnCaption(QPainter& painter)
{
    const QPainterPath caption =
        textEndingAt(QStringLiteral("Now playing :"),
                     letteringFont("URW Bookman", 19, QFont::DemiBold, true), 218, 385);
    softShadow(painter, caption, QPointF(1, 1.5), 1, QColor(0, 0, 40, 70));
    shaded(painter, caption, letterLight, titleDark);
}

} // namespace

QImage boardPicture()
{
    QImage image(boardSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    grid(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    titleLogo(painter);
    scoreHeading(painter);
    makerLogo(painter);
    turnCaption(painter);
    return image;
}

} // namespace art
