#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Window layouts are stored in twips, 15 to a pixel on a 96 dpi screen.
// Every conversion to pixels goes through here.
namespace twips {

constexpr int PerPixel = 15;

constexpr double toPixelsF(double t)
{
    return t / PerPixel;
}
constexpr int toPixels(int t)
{
    return (t + PerPixel / 2) / PerPixel;
}

inline QPoint point(int left, int top)
{
    return {toPixels(left), toPixels(top)};
}
inline QPointF pointF(double left, double top)
{
    return {toPixelsF(left), toPixelsF(top)};
}
inline QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}
inline QRect rect(int left, int top, int width, int height)
{
    return {point(left, top), size(width, height)};
}

} // namespace twips
