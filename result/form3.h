#pragma once

#include "indexed.h"
#include "ownwindow.h"

#include <QPixmap>

class LabelControl;

// The result window: a borderless picture with the winner's name on it. It
// closes on a click anywhere but on the name, and is destroyed when closed.
class Form3 : public OwnWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

    LabelControl* Label1() const { return Label1_; }
    // Holders of the three result pictures: 1 win, 2 loss, 3 draw.
    const QPixmap& Picture1(int element) const { return Picture1_[element]; }

    // The background picture, drawn unscaled at the top left over white.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return Picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Click();
    void paintLabel1();

    LabelControl* Label1_ = nullptr;
    Indexed<QPixmap, 1, 3> Picture1_;
    QPixmap Picture_;
};
