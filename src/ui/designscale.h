#pragma once

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

// Windows are laid out at their designed size and shown larger on a large screen by
// one factor for every place, font and line.
namespace DesignScale {

// design scaled by factor, edge by edge, so that neighbours stay neighbours.
inline QRect rect(const QRectF &design, qreal factor)
{
    const auto at = [factor](qreal value) { return int(std::lround(value * factor)); };
    const int left = at(design.x());
    const int top = at(design.y());
    return {left, top, at(design.x() + design.width()) - left, at(design.y() + design.height()) - top};
}

// A frame's line width at factor: never thinner than designed.
inline int lineWidth(int design, qreal factor)
{
    return std::max(design, int(std::lround(design * factor)));
}

} // namespace DesignScale
