#pragma once

#include <QMessageBox>

namespace messagebox {

// A message box that holds up `owner` alone and waits for nothing: show it
// with open(), which makes it window-modal, and act on its answer in a
// handler of `finished`, so no event loop of its own runs while the rest of
// the program goes on. It is owner's child and deletes itself once answered,
// so an owner that closes first takes it along. Its text is plain. While it
// is open, `owner` passes every activation on to it, so the box has the
// keyboard; once answered, `owner` is active again and takes the keyboard.
QMessageBox* make(QWidget& owner, QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons);

} // namespace messagebox
