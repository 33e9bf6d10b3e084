/*
 * Stores where the main window's picture buttons and labels sit, in twips, with their tooltips,
 * captions and fonts; tombol holds elements 0 to 2, and each two-element label array holds players
 * 1 and 2 in that order.
 */
#include "form1_layout.h"

namespace form1layout {

const ButtonLayout tombol[3] = {
    {5520, 1440, 2250, 675, "Prepare your brain !!"},
    {5520, 2160, 2250, 675, "Edit the configuration.."},
    {5520, 2880, 2250, 675, "Who make me ??"},
};

const LabelLayout namalbl[2] = {
    {5640, 4080, 765, 195, "Player 1:", "MS Sans Serif", 8.25, true},
    {5640, 4320, 765, 195, "Player 2:", "MS Sans Serif", 8.25, true},
};

const LabelLayout Scorelbl[2] = {
    {6960, 4080, 255, 240, "00", "MS Sans Serif", 9.75, true},
    {6960, 4320, 255, 240, "00", "MS Sans Serif", 9.75, true},
};

const LabelLayout giliranlbl = {3360, 5520, 1650, 360, "None/Tuyul", "MS Sans Serif", 13.5, true};

const LabelLayout timelbl = {
    6720,     5520, 1125, 360, "00:00:00", "MS Sans Serif", 12, true, QColor(0x00, 0x00, 0xFF),
    QColor(), true};

} // namespace form1layout
