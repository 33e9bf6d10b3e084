#pragma once

#include <QPushButton>

// A push button that stays pressed while selected. The option buttons that
// share a parent form one group: selecting one deselects the others, and the
// arrow keys move the choice between them. Each of them is a Tab stop.
class OptionButton : public QPushButton {
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
