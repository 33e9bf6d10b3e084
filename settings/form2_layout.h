#pragma once

#include "labelspec.h"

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
struct ControlSpec {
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
    int maxLength = 0;                    // text boxes: characters the box takes
    Qt::CheckState value = Qt::Unchecked; // check boxes: unticked, ticked or grayed;
                                          // option buttons: Checked when selected
};

struct ModeLabelSpec {
    LabelSpec label;
    const char* tooltip;
};

extern const ModeLabelSpec mode1[2]; // elements 1 and 2
extern const ControlSpec Text2;
extern const ControlSpec Check2;
extern const ControlSpec Text1[2]; // elements 1 and 2
extern const ControlSpec Option1[2];
extern const ControlSpec Check1;
extern const ControlSpec Command2;
extern const ControlSpec Command1;

} // namespace form2layout
