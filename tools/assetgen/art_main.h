#pragma once

#include <QImage>

// Pictures of the main window.
namespace art {

QImage boardPicture(); // 532 x 393: the window's background with the grid
QImage tileS();        // 33 x 34: blue glossy S
QImage tileO();        // 33 x 34: red glossy ball
QImage appIcon();      // 32 x 32, drawn for 16 colours

// The faces of picture button `index` (0 new game, 1 options, 2 about),
// 150 x 45 each.
QImage buttonPlain(int index);
QImage buttonHover(int index);
QImage buttonPressed(int index);

} // namespace art
