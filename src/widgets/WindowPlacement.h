#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

namespace tendrilo {

// Moves `window` flush with the bottom-right corner of `area` (a whole screen, task bar
// included, so a note covers the task bar rather than hiding behind it).
void placeAtBottomRight(QWidget& window, const QRect& area);

// Where a window of `outerSize` (its frame included) goes so that it lies wholly in `area`:
// at `preferred` when it fits there, else moved the least way into `area`. A window larger
// than `area` starts at its top-left corner, so its title bar stays reachable.
QPoint placeWithin(const QPoint& preferred, const QSize& outerSize, const QRect& area);

} // namespace tendrilo
