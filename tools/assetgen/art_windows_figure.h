#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// The cartoon people of the result pictures: a head-and-shoulders figure
// whose face and arms tell how the game went.
namespace art::figure {

enum class Mood {
    Cheer,     // both arms up, big open grin
    Glum,      // slumped, frowning, a tear
    ShrugLeft, // puzzled, the left arm shrugs (seen from the front: the picture's left)
    ShrugRight
};

enum class Hair { Spiky, Bob };

struct Figure {
    QPointF head; // centre of the head
    qreal size;   // radius of the head; everything else scales with it
    QColor shirt;
    QColor skin;
    QColor hair;
    Hair hairStyle;
    Mood mood;
    QString badge; // letter of the tile worn on the chest, or empty
};

// The body runs down past the picture's bottom edge.
void paint(QPainter& p, const Figure& f);

// Where the figure's right hand (the picture's right) is, for a held prop.
QPointF rightHand(const Figure& f);

} // namespace art::figure
