#pragma once

class QWidget;

namespace windowfront {

// Shows `window` and brings it in front, active: a hidden one appears, and
// one that the window manager minimised comes back, even where the window
// offers no button of its own to restore it. A message box open on it comes
// in front of it again, and active.
void bringToFront(QWidget& window);

} // namespace windowfront
