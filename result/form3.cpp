#include "form3.h"

#include "form3_layout.h"
#include "labelcontrol.h"
#include "namefit.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

Form3::Form3(QWidget* parent) : OwnWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QString::fromLatin1(form3layout::Title));
    setFixedSize(twips::size(form3layout::ClientWidth, form3layout::ClientHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Label1_ = makeLabel(form3layout::Label1, this);
    // The label's text is drawn here, fitted to its fixed box.
    Label1_->installEventFilter(this);
    for (int i = 1; i <= 3; ++i)
        Picture1_[i] = QPixmap(QString::fromLatin1(form3layout::Picture1[i - 1]));
}

void Form3::setPicture(const QPixmap& picture)
{
    Picture_ = picture;
    update();
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1_ && event->type() == QEvent::Paint) {
        paintLabel1();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A name wider than the box is drawn smaller, then cut, never wrapped or
// spilled over the picture.
void Form3::paintLabel1()
{
    const QRect box = Label1_->contentsRect();
    const namefit::Fitted fitted = namefit::fitToWidth(
        Label1_->caption(), Label1_->font(), box.width(), form3layout::Label1MinimumPixelSize);
    QPainter painter(Label1_);
    painter.setFont(fitted.font);
    painter.setPen(Label1_->textColor());
    painter.drawText(box, int(Label1_->alignment()) | Qt::TextSingleLine | Qt::TextForceLeftToRight,
                     fitted.text);
}

void Form3::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture_);
}

// Presses on Label1 stay with the label (it accepts them, and the release
// follows its press), so only the window's own surface, the white strips
// included, makes a click here: pressed there and released there, outside
// the name's box. Any button does.
void Form3::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    if (rect().contains(at) && !Label1_->geometry().contains(at))
        Form_Click();
}

void Form3::Form_Click()
{
    close();
}
