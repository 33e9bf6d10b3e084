#include "optionbutton.h"

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setAutoDefault(false);
}

// A button of an exclusive group that takes the focus takes the Tab stop from
// the other buttons of its group; they get it back, so Tab reaches each one.
void OptionButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    for (QAbstractButton* button :
         parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->autoExclusive())
            button->setFocusPolicy(Qt::StrongFocus);
}
