#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows its picture unscaled from its top-left corner, and
// reports the mouse the way the game's handlers expect it: moves only over
// itself (or while a press that began on it lasts), no enter or leave events,
// buttons as codes 1 left, 2 right, 4 middle (a move reports the sum of
// those held).
class ImageControl : public QWidget {
    Q_OBJECT

public:
    ImageControl(int index, QWidget* parent);

    int index() const { return index_; }

    // An empty pixmap clears the control. Repaints only when the picture changes.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    static int buttonCode(Qt::MouseButton button);

signals:
    void mouseDown(int index, int button);
    void mouseMove(int index, int button);
    void mouseUp(int index, int button);
    // Left or right button pressed and released over the control.
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
    QPixmap picture_;
    bool secondPressOfDoubleClick_ = false;
};
