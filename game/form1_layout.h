#pragma once

#include "labellayout.h"

// The main window's stored layout, in twips.
namespace form1layout {

constexpr int ClientWidth = 7950;
constexpr int ClientHeight = 5880;

constexpr int Timer1Interval = 1000; // the game clock
constexpr int Timer2Interval = 500;  // the computer's move

struct ButtonLayout {
    int left;
    int top;
    int width;
    int height;
    const char* tooltip;
};

extern const ButtonLayout tombol[3]; // elements 0 to 2
extern const LabelLayout namalbl[2]; // elements 1 and 2
extern const LabelLayout Scorelbl[2];
extern const LabelLayout giliranlbl;
extern const LabelLayout timelbl;

} // namespace form1layout
