#pragma once

#include "labellayout.h"

// The result window's stored layout, in twips.
namespace form3layout {

constexpr int ClientWidth = 7200;
constexpr int ClientHeight = 5820;
constexpr const char* Title = "Form3";

extern const LabelLayout Label1;

// A name too wide for Label1 is drawn smaller, down to this pixel size,
// before its end is cut off.
constexpr int Label1MinimumPixelSize = 20;

// The pictures `Picture1` elements 1 to 3 hold.
constexpr int WinPicture = 1;
constexpr int LossPicture = 2;
constexpr int DrawPicture = 3;
extern const char* const Picture1[3];

} // namespace form3layout
