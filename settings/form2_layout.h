#pragma once

#include "labellayout.h"

#include <QColor>
#include <Qt>

// The settings dialog's stored layout, in twips.
namespace form2layout {

constexpr int ClientWidth = 5145;
constexpr int ClientHeight = 3435;

// The dialog's own font; controls marked bold use it in bold.
constexpr const char* FontFamily = "MS Sans Serif";
constexpr double FontPoints = 8.25;

// One text box, check box, option button or command button.
struct ControlLayout {
    int left;
    int top;
    int width;
    int height;
    const char* text;
    bool bold;
    const char* tooltip; // nullptr: none
    int tabIndex;
    QColor textColor = QColor(); // invalid: the platform's default
    bool whiteBackground = false;
    bool enabled = true;
    int maxCharacters = 0;                // text boxes: characters the box takes
    Qt::CheckState value = Qt::Unchecked; // check boxes: unticked, ticked or grayed;
                                          // option buttons: Checked when selected
};

struct ModeLabelLayout {
    LabelLayout label;
    const char* tooltip;
};

extern const ModeLabelLayout mode1[2]; // elements 1 and 2
extern const ControlLayout Text2;
extern const ControlLayout Check2;
extern const ControlLayout Text1[2]; // elements 1 and 2
extern const ControlLayout Option1[2];
extern const ControlLayout Check1;
extern const ControlLayout Command2;
extern const ControlLayout Command1;

} // namespace form2layout
