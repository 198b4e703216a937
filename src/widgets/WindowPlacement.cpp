#include "widgets/WindowPlacement.h"

#include <QRect>
#include <QWidget>

namespace tendrilo {

void placeAtBottomRight(QWidget& window, const QRect& area) {
    window.move(area.x() + area.width() - window.width(),
                area.y() + area.height() - window.height());
}

} // namespace tendrilo
