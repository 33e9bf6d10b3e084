/*
 * Holds the stored specs for every Options dialog control, with positions and sizes in twips.
 * Form2 reads each spec once when it builds the control. The specs set the starting text, look,
 * enabled state and check state, and their tab indexes set the focus order once sorted.
 */
#include "form2_layout.h"

namespace form2layout {

namespace {
// Blue and Silver carry the same values as Form2's ChosenMode and OtherMode, because the label
// colour is how the chosen mode is read back.
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor White(0xFF, 0xFF, 0xFF);
// A default QColor is invalid, which place takes to mean the platform's own text colour.
const QColor Default;
constexpr bool Bold = true;
constexpr bool Regular = false;
constexpr bool WhiteBack = true;
constexpr bool NoBack = false;
constexpr bool Enabled = true;
constexpr bool Disabled = false;
// Only the mode labels use a border.
constexpr bool Border = true;
} // namespace

// clang-format off
const ModeLabelLayout mode1[2] = {
    {{2160, 1080,  870, 255, "Vs Player",   FontFamily, FontPoints, Bold, Blue,   QColor(), Border},
     "Play against your friend"},
    {{3120, 1080, 1140, 255, "Vs Computer", FontFamily, FontPoints, Bold, Silver, White,    Border},
     "Play with machine"},
};

//                          left  top   width height text                    font     tooltip                                 tab colour   back       enabled   max value
const ControlLayout Text2    = {3240, 1400,  375, 285, "20",                   Regular, "Limit to win",                          7, Default, NoBack,    Disabled, 2};
// Check2 starts ticked, which is why Text2 above starts disabled.
const ControlLayout Check2   = {3720, 1320, 1215, 495, "Until All box filled", Regular, "You can win if all the box is filled",  8, Default, WhiteBack, Enabled,  0, Qt::Checked};
// Each name takes at most 13 characters; the second name comes before the first in the focus
// order.
const ControlLayout Text1[2] = {
                             {1800, 1680, 1335, 285, "Ravuzu Radozo",        Bold,    "Stupid people 1",                       3, Blue,    NoBack,    Enabled, 13},
                             {1800, 2040, 1335, 285, "Marcie Tollan",        Bold,    "Stupid people 2",                       2, Red,     NoBack,    Enabled, 13},
};
const ControlLayout Option1[2] = {
                             {2160, 2400,  375, 255, "ON",                   Regular, "Play the sound !!",                     4, Default, WhiteBack, Enabled,  0, Qt::Checked},
                             {2640, 2400,  495, 255, "OFF",                  Regular, "Fuck the sound !!",                     5, Default, WhiteBack, Enabled,  0, Qt::Unchecked},
};
// This box is grayed and disabled, so the player cannot change it; the grayed value is also what
// makes it tristate.
const ControlLayout Check1   = {2160, 2760,  975, 255, "Yeah..",               Regular, "For Adult only !!",                     6, Default, WhiteBack, Disabled, 0, Qt::PartiallyChecked};
const ControlLayout Command2 = {3240, 3000,  855, 375, "&Cancel",              Regular, nullptr,                                 1};
// Okey has the lowest tab index, which matches the dialog giving it the first focus.
const ControlLayout Command1 = {4200, 3000,  855, 375, "&Okey",                Regular, nullptr,                                 0};
// clang-format on

} // namespace form2layout
