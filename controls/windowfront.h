#pragma once

class QWidget;

namespace windowfront {

// Shows `window` and brings it in front, active: a hidden one appears, and
// one that the window manager minimised comes back, even where the window
// offers no button of its own to restore it.
void bringToFront(QWidget& window);

} // namespace windowfront
