#pragma once

#include <QRgb>

// The about box's stored layout, in twips. It has no controls: the picture
// covers the whole client area.
namespace aboutlayout {

constexpr const char* Caption = "About Zanter"; // never seen: no title bar, no task-bar entry
constexpr int ClientWidth = 6000;               // 400 pixels
constexpr int ClientHeight = 4485;              // 299 pixels: the picture's last row is cut off
constexpr QRgb Background = qRgb(0xFF, 0xFF, 0xFF);
constexpr const char* Picture = ":/pictures/About_picture.bmp";

} // namespace aboutlayout
