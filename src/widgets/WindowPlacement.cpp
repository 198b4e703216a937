/*
 * Computes top-left positions for windows from plain rectangle arithmetic, treating x and y alike
 * and separately.
 */
#include "widgets/WindowPlacement.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace tendrilo {

void placeAtBottomRight(QWidget& window, const QRect& area) {
    window.move(area.x() + area.width() - window.width(),
                area.y() + area.height() - window.height());
}

namespace {

// The outer max wins over the min: with areaStart 0, areaLength 100 and length 120, min gives at
// most -20 and max brings it back to 0.
int placeAlong(int preferred, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(preferred, areaStart + areaLength - length));
}

} // namespace

QPoint placeWithin(const QPoint& preferred, const QSize& outerSize, const QRect& area) {
    return {placeAlong(preferred.x(), outerSize.width(), area.x(), area.width()),
            placeAlong(preferred.y(), outerSize.height(), area.y(), area.height())};
}

} // namespace tendrilo
