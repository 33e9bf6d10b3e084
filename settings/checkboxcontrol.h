#pragma once

#include <QCheckBox>

// A check box as the dialog's layout expects it: its caption wraps onto more
// lines when the box is too narrow for one, centred in the box's height, and
// a click anywhere on the box toggles it.
class CheckBoxControl : public QCheckBox {
    Q_OBJECT

public:
    CheckBoxControl(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
