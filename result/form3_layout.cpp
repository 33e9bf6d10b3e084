#include "form3_layout.h"

namespace form3layout {

namespace {
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr bool FixedSize = false; // not sized to its text: a long name is fitted into the box
} // namespace

// clang-format off
const LabelLayout Label1 = {3720, 840, 3375, 630, "", "Times New Roman", 27.75, true,
                          QColor(0xFF, 0xFF, 0xFF), QColor(), false, FixedSize, Centred};
// clang-format on

const char* const Picture1[3] = {
    ":/pictures/Win_picture.bmp",
    ":/pictures/Loss_picture.bmp",
    ":/pictures/Draw_picture.bmp",
};

} // namespace form3layout
