/*
 * Gives tests direct reach into Form1's members through one named accessor each. State fields and
 * controls come back by reference or pointer, so a test can read or overwrite them in place.
 * Procedures and handlers are plain forwarding calls that skip any signal or timer. The probe owns
 * nothing; it holds a reference to a form that must outlive it, and, being an aggregate, it is
 * built as Form1Probe{form}.
 */
#pragma once

#include "computer.h"
#include "drawingsurface.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "frmabout.h"
#include "imagecontrol.h"
#include "labelcontrol.h"

// The tests' view into the main window: its state, controls and handlers.
struct Form1Probe {
    // Bound when the probe is built; a probe can never be pointed at another form.
    Form1& f;

    // State.
    board::Cells& Board() { return f.Board; }
    // Indexed from 1 to 3, as its template arguments read; the tests use 1 for the first player,
    // and 3 starts out as "Com".
    Indexed<QString, 1, 3>& Nama() { return f.Nama; }
    moveend::Scores& Score() { return f.Score; }
    std::int16_t& Giliran() { return f.Giliran; }
    std::int16_t& Mode() { return f.Mode; }
    int& Target() { return f.Target; }
    std::int16_t& Lastcell() { return f.Lastcell; }
    // Writable references, so a test can preset the clock between New_game and a tick.
    std::int16_t& Hours() { return f.Hours; }
    std::int16_t& Minutes() { return f.Minutes; }
    std::int16_t& Seconds() { return f.Seconds; }
    std::int16_t& Hover() { return f.Hover; }
    // Returned by value, in twips, as the box-place data in the main window test compares it.
    QPoint boxPlace(int k) { return f.boxPlace[k]; }

    // Controls.
    ImageControl* box(int k) { return f.box[k]; }
    ImageControl* tombol(int i) { return f.tombol[i]; }
    const QPixmap& Image1(int i) { return f.Image1[i]; }
    const QPixmap& Image2(int i) { return f.Image2[i]; }
    const QPixmap& Image3(int i) { return f.Image3[i]; }
    const QPixmap& PIC(int i) { return f.PIC[i]; }
    LabelControl* namalbl(int i) { return f.namalbl[i]; }
    LabelControl* Scorelbl(int i) { return f.Scorelbl[i]; }
    LabelControl* giliranlbl() { return f.giliranlbl; }
    LabelControl* timelbl() { return f.timelbl; }
    DrawingSurface* surface() { return f.surface; }
    // The timer object itself, so tests can check whether it is active, its interval and whether
    // it is single-shot, or start it by hand.
    QTimer& Timer1() { return f.Timer1; }
    QTimer& Timer2() { return f.Timer2; }
    Form2* settingsDialog() { return f.settingsDialog; }
    Form3* resultWindow() { return f.resultWindow; }
    frmAbout* aboutBox() { return f.aboutBox; }
    // Takes ownership of the source and replaces whatever source the form held.
    void setRandom(std::unique_ptr<computer::RandomSource> r) { f.random = std::move(r); }

    // Procedures and handlers.
    void New_game() { f.New_game(); }
    void Put_letter(int c, int l) { f.Put_letter(c, l); }
    void Game_over(int result) { f.Game_over(result); }
    void Check_lines(int c, int l) { f.Check_lines(c, l); }
    void Computer_move() { f.Computer_move(); }
    void box_MouseUp(int index, int button) { f.box_MouseUp(index, button); }
    void tombol_Click(int index) { f.tombol_Click(index); }
    // Runs the tick handler at once; Timer1 need not be active.
    void Timer1_Timer() { f.Timer1_Timer(); }
    void Timer2_Timer() { f.Timer2_Timer(); }
};
