/*
 * Builds the Options dialog from the stored form2layout specs. The constructor sets a fixed twips
 * size, the font, a white background and the background picture, then buildControls creates each
 * control, places it, wires its handler and chains the focus order. The mode labels swap colours
 * between them, Check2 enables the target box only when unticked, and Okey checks the target
 * before emitting okeyAccepted and closing. The dialog stores nothing itself: callers read the
 * controls through the accessors.
 */
#include "form2.h"

#include "characterlimit.h"
#include "checkboxcontrol.h"
#include "fonts.h"
#include "form2_layout.h"
#include "labelcontrol.h"
#include "messagebox.h"
#include "optionbutton.h"
#include "targettext.h"
#include "twips.h"

#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every control shares one family and size; only the weight comes from its spec.
QFont dialogFont(bool bold)
{
    return fonts::designFont(QString::fromLatin1(form2layout::FontFamily), form2layout::FontPoints,
                             bold);
}

} // namespace

// These match the layout's starting colours for the mode labels, so Vs Player starts as the chosen
// mode.
const QColor Form2::ChosenMode(0x00, 0x00, 0xFF);
const QColor Form2::OtherMode(0xC0, 0xC0, 0xC0);

Form2::Form2(QWidget* parent)
    : OwnWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Options_icon.ico")));
    setFixedSize(twips::size(form2layout::ClientWidth, form2layout::ClientHeight));
    setFont(dialogFont(false));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Without the picture the dialog is plain white.
    Options_picture = QPixmap(QStringLiteral(":/pictures/Options_picture.gif"));
    buildControls();
}

// The stored layout: every control at its place with its stored look.
void Form2::buildControls()
{
    for (int i = 1; i <= 2; ++i) {
        // The Indexed element i takes layout entry i - 1, because the layout arrays start at 0.
        const form2layout::ModeLabelLayout& spec = form2layout::mode1[i - 1];
        mode1_[i] = makeLabel(spec.label, this);
        mode1_[i]->setToolTip(QString::fromLatin1(spec.tooltip));
        // The lambda captures i by value, so each label reports its own index.
        connect(mode1_[i], &LabelControl::clicked, this, [this, i] { mode1_Click(i); });
    }
    Text2_ = makeTextBox(form2layout::Text2);
    Check2_ = makeCheckBox(form2layout::Check2);
    // The handler is connected after the stored tick is applied, so it has not run yet; Text2 is
    // stored disabled to match the ticked Check2.
    connect(Check2_, &QCheckBox::stateChanged, this, &Form2::Check2_Click);
    for (int i = 1; i <= 2; ++i) {
        Text1_[i] = makeTextBox(form2layout::Text1[i - 1]);
        Option1_[i] = makeOptionButton(form2layout::Option1[i - 1]);
    }
    Check1_ = makeCheckBox(form2layout::Check1);
    Command2_ = makeCommandButton(form2layout::Command2);
    connect(Command2_, &QPushButton::clicked, this, &Form2::Command2_Click);
    Command1_ = makeCommandButton(form2layout::Command1);
    connect(Command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
    // The chain is built last because setTabOrder needs every widget to exist.
    chainTabOrder();
    Command1_->setFocus();
}

void Form2::place(QWidget* control, const form2layout::ControlLayout& spec)
{
    control->setGeometry(twips::rect(spec.left, spec.top, spec.width, spec.height));
    control->setFont(dialogFont(spec.bold));
    // A null tooltip leaves the control without one.
    if (spec.tooltip)
        control->setToolTip(QString::fromLatin1(spec.tooltip));
    QPalette p = control->palette();
    // Only the Active and Inactive groups get the colour, so a disabled control keeps the
    // platform's dimmed text.
    if (spec.textColor.isValid()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Text, spec.textColor);
            p.setColor(group, QPalette::WindowText, spec.textColor);
        }
    }
    // Without autoFillBackground, the white Window colour would never be painted behind the
    // control.
    if (spec.whiteBackground) {
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, Qt::white);
        control->setAutoFillBackground(true);
    }
    control->setPalette(p);
    control->setEnabled(spec.enabled);
}

// Flat: a single black line around a white box.
QLineEdit* Form2::makeTextBox(const form2layout::ControlLayout& spec)
{
    auto* box = new QLineEdit(QString::fromLatin1(spec.text), this);
    // The limit counts visible characters, not UTF-16 units, so an emoji counts as one of the 13 a
    // name box takes.
    characterlimit::limit(*box, spec.maxCharacters);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: white; }"));
    place(box, spec);
    return box;
}

QCheckBox* Form2::makeCheckBox(const form2layout::ControlLayout& spec)
{
    auto* box = new CheckBoxControl(QString::fromLatin1(spec.text), this);
    // Only a grayed stored value makes the box tristate; the others cycle just between ticked and
    // unticked when clicked.
    box->setTristate(spec.value == Qt::PartiallyChecked);
    box->setCheckState(spec.value);
    place(box, spec);
    return box;
}

QPushButton* Form2::makeOptionButton(const form2layout::ControlLayout& spec)
{
    auto* button = new OptionButton(QString::fromLatin1(spec.text), this);
    button->setChecked(spec.value == Qt::Checked);
    place(button, spec);
    return button;
}

// Neither button is the default: outside a QDialog an auto-default button
// answers Enter only while it has the focus, and nothing answers Escape.
QPushButton* Form2::makeCommandButton(const form2layout::ControlLayout& spec)
{
    auto* button = new QPushButton(QString::fromLatin1(spec.text), this);
    button->setAutoDefault(true);
    button->setDefault(false);
    place(button, spec);
    return button;
}

// Focus moves in the order of the stored tab indexes; the labels take none.
void Form2::chainTabOrder()
{
    namespace layout = form2layout;
    // The pairs sort by tab index, and the stored indexes are distinct, so the order is Okey 0,
    // Cancel 1, the second name 2, the first name 3, ON 4, OFF 5, Check1 6, Text2 7, Check2 8.
    std::vector<std::pair<int, QWidget*>> order = {
        {layout::Text2.tabIndex, Text2_},           {layout::Check2.tabIndex, Check2_},
        {layout::Text1[0].tabIndex, Text1_[1]},     {layout::Text1[1].tabIndex, Text1_[2]},
        {layout::Option1[0].tabIndex, Option1_[1]}, {layout::Option1[1].tabIndex, Option1_[2]},
        {layout::Check1.tabIndex, Check1_},         {layout::Command2.tabIndex, Command2_},
        {layout::Command1.tabIndex, Command1_},
    };
    std::sort(order.begin(), order.end());
    // Linking each neighbouring pair gives one chain from the lowest index to the highest.
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1].second, order[k].second);
}

void Form2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is drawn unscaled; wherever it does not reach, the white filled background
    // shows.
    painter.drawPixmap(0, 0, Options_picture);
}

void Form2::mode1_Click(int index)
{
    // Clicking the already chosen label again changes nothing visible.
    mode1_[index]->setTextColor(ChosenMode);
    mode1_[index == 1 ? 2 : 1]->setTextColor(OtherMode);
}

void Form2::Check2_Click()
{
    // A ticked or grayed state disables the target box; only an unticked one enables it.
    Text2_->setEnabled(Check2_->checkState() == Qt::Unchecked);
}

void Form2::Command1_Click()
{
    // The target is checked only while it counts (Check2 unticked). readNumber takes the leading
    // number, so "abc" reads 0 and "0.5" reads 0.5, and both are refused, while "1.9" passes.
    if (Check2_->checkState() == Qt::Unchecked && targettext::readNumber(Text2_->text()) < 1) {
        // It holds up this dialog only, and the game goes on behind it. Once
        // it is answered nothing is handed over: the dialog stays as it was.
        messagebox::make(*this, QMessageBox::Critical, QStringLiteral("Where's your brain ??"),
                         QStringLiteral("The range is 1 to >1, stupid people can't play this "
                                        "game !!"),
                         QMessageBox::Ok)
            ->open();
        return;
    }
    // The signal is emitted before close so receivers can still read the controls; closing
    // destroys the dialog.
    emit okeyAccepted();
    close();
}

void Form2::Command2_Click()
{
    // Cancel emits nothing, so the caller reads no settings back.
    close();
}
