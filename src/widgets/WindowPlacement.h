#pragma once

class QRect;
class QWidget;

namespace tendrilo {

// Moves `window` flush with the bottom-right corner of `area` (a whole screen, task bar
// included, so a note covers the task bar rather than hiding behind it).
void placeAtBottomRight(QWidget& window, const QRect& area);

} // namespace tendrilo
