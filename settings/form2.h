#pragma once

#include "indexed.h"
#include "ownwindow.h"

#include <QColor>
#include <QPixmap>

class LabelControl;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace form2layout {
struct ControlLayout;
}

// The "Options" dialog. It keeps no settings of its own: its controls hold
// them while it is open, the main window fills them and reads them back.
// Closing it in any way destroys it.
class Form2 : public OwnWindow {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // The mode label with this text colour is the chosen mode; the other is silver.
    static const QColor ChosenMode;
    static const QColor OtherMode;

    // The controls, under their names and index ranges.
    LabelControl* mode1(int i) const { return mode1_[i]; }
    QLineEdit* Text1(int i) const { return Text1_[i]; }
    QLineEdit* Text2() const { return Text2_; }
    QCheckBox* Check2() const { return Check2_; }
    QCheckBox* Check1() const { return Check1_; }
    QPushButton* Option1(int i) const { return Option1_[i]; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }

    // Handlers.
    void mode1_Click(int index);
    void Check2_Click();
    void Command1_Click();
    void Command2_Click();

signals:
    // "&Okey" passed its check: the settings are to be read now, while the
    // dialog is still open; it closes once the receivers return.
    void okeyAccepted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void place(QWidget* control, const form2layout::ControlLayout& spec);
    QLineEdit* makeTextBox(const form2layout::ControlLayout& spec);
    QCheckBox* makeCheckBox(const form2layout::ControlLayout& spec);
    QPushButton* makeOptionButton(const form2layout::ControlLayout& spec);
    QPushButton* makeCommandButton(const form2layout::ControlLayout& spec);
    void chainTabOrder();

    QPixmap Options_picture;
    Indexed<LabelControl*, 1, 2> mode1_{};
    Indexed<QLineEdit*, 1, 2> Text1_{};
    QLineEdit* Text2_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    Indexed<QPushButton*, 1, 2> Option1_{};
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
};
