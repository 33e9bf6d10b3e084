#include "form1.h"

#include "computer.h"
#include "drawingsurface.h"
#include "form1_layout.h"
#include "form2.h"
#include "form3.h"
#include "frmabout.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "messagebox.h"
#include "twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>

namespace {

QPixmap picture(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

QPixmap buttonFace(const char* face, int index)
{
    return picture(QStringLiteral("%1_%2.gif").arg(QLatin1String(face)).arg(index));
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      random(std::make_unique<computer::ClockSeededRandom>())
{
    setWindowTitle(QStringLiteral("Zanter"));
    setWindowIcon(QIcon(picture(QStringLiteral("App_icon.ico"))));
    setFixedSize(twips::size(form1layout::ClientWidth, form1layout::ClientHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Moves over the bare window swap the button faces back.
    setMouseTracking(true);
    buildControls();
    Form_Load();
}

Form1::~Form1() = default;

// The stored layout: every control at its stored place with its stored look.
void Form1::buildControls()
{
    Board_picture = picture(QStringLiteral("Board_picture.bmp"));
    PIC[1] = picture(QStringLiteral("Tile_S.bmp"));
    PIC[2] = picture(QStringLiteral("Tile_O.bmp"));

    for (int k = 1; k <= board::BoxCount; ++k) {
        box[k] = new ImageControl(k, this);
        box[k]->resize(twips::size(board::BoxSize, board::BoxSize));
        connect(box[k], &ImageControl::mouseUp, this, &Form1::box_MouseUp);
    }
    for (int i = 0; i <= 2; ++i) {
        const auto& spec = form1layout::tombol[i];
        Image1[i] = buttonFace("Button_plain", i);
        Image2[i] = buttonFace("Button_hover", i);
        Image3[i] = buttonFace("Button_pressed", i);
        tombol[i] = new ImageControl(i, this);
        tombol[i]->setGeometry(twips::rect(spec.left, spec.top, spec.width, spec.height));
        tombol[i]->setToolTip(QString::fromLatin1(spec.tooltip));
        tombol[i]->setPicture(Image1[i]);
        connect(tombol[i], &ImageControl::clicked, this, &Form1::tombol_Click);
        connect(tombol[i], &ImageControl::mouseDown, this, &Form1::tombol_MouseDown);
        connect(tombol[i], &ImageControl::mouseMove, this, &Form1::tombol_MouseMove);
        connect(tombol[i], &ImageControl::mouseUp, this, &Form1::tombol_MouseUp);
    }
    for (int i = 1; i <= 2; ++i) {
        namalbl[i] = makeLabel(form1layout::namalbl[i - 1], this);
        Scorelbl[i] = makeLabel(form1layout::Scorelbl[i - 1], this);
    }
    giliranlbl = makeLabel(form1layout::giliranlbl, this);
    timelbl = makeLabel(form1layout::timelbl, this);

    surface = new DrawingSurface(this);
    surface->setGeometry(rect());
    surface->raise();

    Timer1.setInterval(form1layout::Timer1Interval);
    Timer2.setInterval(form1layout::Timer2Interval);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
}

void Form1::Form_Load()
{
    Sound = true;
    Target = 0;
    Nama[1] = UnnamedPlayer;
    Nama[2] = QStringLiteral("Player 2");
    Nama[3] = QStringLiteral("Com");
    for (int i = 1; i <= 2; ++i)
        namalbl[i]->setCaption(Nama[i] + QLatin1Char(':'));

    // Each box is placed from its neighbour to the left (first row) or above.
    boxPlace[1] = QPoint(board::FirstLeft, board::FirstTop);
    box[1]->move(twips::point(boxPlace[1].x(), boxPlace[1].y()));
    for (int i = 1; i <= board::Side; ++i) {
        if (i > 1) {
            boxPlace[i] = boxPlace[i - 1] + QPoint(board::Pitch, 0);
            box[i]->setGeometry(
                twips::rect(boxPlace[i].x(), boxPlace[i].y(), board::BoxSize, board::BoxSize));
        }
        box[i]->setPicture(PIC[i % 2 == 1 ? 1 : 2]);
        for (int j = i + board::Side; j <= i + 8 * board::Side; j += board::Side) {
            boxPlace[j] = boxPlace[j - board::Side] + QPoint(0, board::Pitch);
            box[j]->setGeometry(
                twips::rect(boxPlace[j].x(), boxPlace[j].y(), board::BoxSize, board::BoxSize));
            box[j]->setPicture(PIC[j % 2 == 1 ? 1 : 2]);
        }
    }
    Mode = 1;
    Hover = 3;
    Gamesselesai = -1;
}

void Form1::tombol_Click(int index)
{
    switch (index) {
    case 0:
        if (Gamesselesai)
            New_game();
        else
            Ask_new_game();
        return;
    case 1:
        Open_settings();
        return;
    case 2:
        Open_about();
        return;
    }
}

// A running game is given up only on Yes. The question holds up the main
// window alone: a result that comes meanwhile shows in front and closes on a
// click, and Yes starts a new game the moment it is given, whatever
// happened meanwhile.
void Form1::Ask_new_game()
{
    QMessageBox* question = messagebox::make(
        *this, QMessageBox::NoIcon, QStringLiteral("What's up Dog !!"),
        QStringLiteral("Are you serious to reset the game !!"), QMessageBox::Yes | QMessageBox::No);
    question->setDefaultButton(QMessageBox::Yes);
    connect(question, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            New_game();
    });
    question->open();
}

void Form1::New_game()
{
    surface->clear();
    Hours = 0;
    Minutes = 0;
    Seconds = 0;
    for (int k = 1; k <= board::BoxCount; ++k) {
        Board[k] = board::Empty;
        box[k]->setPicture(QPixmap());
    }
    for (int k = 1; k <= 3; ++k)
        Score[k] = 0;
    for (int i = 1; i <= 2; ++i) {
        Scorelbl[i]->setCaption(QStringLiteral("00"));
        namalbl[i]->setCaption(Nama[i] + QLatin1Char(':'));
    }
    Giliran = 1;
    giliranlbl->setCaption(Nama[Giliran]);
    Gamesselesai = 0;
    Timer1.start();
    // A computer move still pending from the last game must not land on this board.
    Timer2.stop();
}

QPointF Form1::boxCentre(int k) const
{
    const double half = board::BoxSize / 2.0;
    return {boxPlace[k].x() + half, boxPlace[k].y() + half};
}

// The other windows open with their client area centred on the main window's,
// whose button opened them.
void Form1::centreOnThis(QWidget& window) const
{
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), geometry()));
}

void Form1::showLetter(int k, int letter)
{
    box[k]->setPicture(PIC[letter]);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Board_picture);
}

void Form1::mouseMoveEvent(QMouseEvent*)
{
    Form_MouseMove();
}

// Closing the main window ends the game and the program: the other windows
// go with it, so none is left running unseen and none can reach a main
// window that is gone.
void Form1::closeEvent(QCloseEvent* event)
{
    for (QWidget* window :
         {static_cast<QWidget*>(settingsDialog.data()), static_cast<QWidget*>(resultWindow.data()),
          static_cast<QWidget*>(aboutBox.data())}) {
        if (window)
            window->close();
    }
    event->accept();
}
