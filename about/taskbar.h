#pragma once

class QWidget;

namespace taskbar {

// Keeps a top-level window that has not been shown yet out of the task bar
// (and the pager), while it stays an ordinary window the user can bring in
// front of it or send behind.
void keepOut(QWidget& window);

} // namespace taskbar
