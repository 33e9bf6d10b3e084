#pragma once

#include <QFont>
#include <QString>

// The windows name the fonts they were designed with ("MS Sans Serif",
// "Times New Roman"); these map them to families installed on Linux.
namespace fonts {

void installSubstitutes();

// A font at the size it had on a 96 dpi screen, whatever this screen's dpi.
QFont designFont(const QString& family, double points, bool bold);

} // namespace fonts
