#pragma once

#include "board.h"
#include "indexed.h"
#include "moveend.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class DrawingSurface;
class ImageControl;
class LabelControl;
class Form2;
class Form3;
class frmAbout;
namespace computer {
class RandomSource;
}

// The main window: the board, the picture buttons, the score, turn and clock
// labels, the two timers, and all the game's state.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Settings and the game flag the settings dialog and the rules share.
    bool Hot = false; // no value until the settings are first applied; counts as false
    bool Sound = true;
    std::int16_t Gamesselesai = -1; // -1 while no game runs, 0 during a game

    // The first player's name at start-up, and any name left empty in the settings.
    static inline const QString UnnamedPlayer = QStringLiteral("Ravuzu Radozo");

    // Reads the open settings dialog back into the window.
    void Change_setting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct Form1Probe; // lets the tests drive handlers and read state

    // Procedures.
    void New_game();
    void Put_letter(int c, int l);
    void Game_over(int result);
    void Check_lines(int c, int l);
    void Computer_move();

    // Handlers.
    void Form_Load();
    void Form_MouseMove();
    void box_MouseUp(int index, int button);
    void tombol_Click(int index);
    void tombol_MouseDown(int index);
    void tombol_MouseMove(int index);
    void tombol_MouseUp(int index);
    void Timer1_Timer();
    void Timer2_Timer();

    // The branches of tombol_Click: the question during a game, the settings, the about box.
    void Ask_new_game();
    void Open_settings();
    void Open_about();

    void buildControls();
    void centreOnThis(QWidget& window) const;
    void showLetter(int k, int letter);
    QPointF boxCentre(int k) const; // twips

    // Game state.
    board::Cells Board;
    Indexed<QString, 1, 3> Nama;
    moveend::Scores Score;
    std::int16_t Giliran = 0; // no value until the first new game
    std::int16_t Mode = 1;
    int Target = 0;
    std::int16_t Lastcell = 0; // no value until the first placement
    std::int16_t Hours = 0;
    std::int16_t Minutes = 0;
    std::int16_t Seconds = 0;
    std::int16_t Hover = 3;

    // Controls.
    QPixmap Board_picture;
    Indexed<ImageControl*, 1, 81> box{};
    Indexed<QPoint, 1, 81> boxPlace; // Left and Top of each box, twips
    Indexed<ImageControl*, 0, 2> tombol{};
    Indexed<QPixmap, 0, 2> Image1; // plain faces
    Indexed<QPixmap, 0, 2> Image2; // hover faces
    Indexed<QPixmap, 0, 2> Image3; // pressed faces
    Indexed<QPixmap, 1, 2> PIC;    // the S and O tiles
    Indexed<LabelControl*, 1, 2> namalbl{};
    Indexed<LabelControl*, 1, 2> Scorelbl{};
    LabelControl* giliranlbl = nullptr;
    LabelControl* timelbl = nullptr;
    DrawingSurface* surface = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    std::unique_ptr<computer::RandomSource> random;

    // The other windows, each created on first use and gone once closed
    // (openWindow() tells whether one is still open).
    QPointer<Form2> settingsDialog;
    QPointer<Form3> resultWindow;
    QPointer<frmAbout> aboutBox;
};
