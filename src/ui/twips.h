#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are laid out in twips, 15 to a pixel; Qt's high-DPI scaling takes the
// pixels on from there.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}

inline QPoint point(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}

inline QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

inline QRect rect(int x, int y, int width, int height)
{
    return {point(x, y), size(width, height)};
}

} // namespace Twips
