#pragma once

#include <QImage>
#include <QList>

// Pictures of the settings dialog, the result window and the about box.
namespace art {

QImage optionsPicture();     // 340 x 220, white where the window shows through
QList<QImage> optionsIcon(); // 32 x 32 and 16 x 16
QImage winPicture();         // 479 x 385
QImage lossPicture();        // 479 x 380
QImage drawPicture();        // 479 x 384
QImage aboutPicture();       // 400 x 300

} // namespace art
