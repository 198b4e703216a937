/*
 * Classifies focus events by their reason; the type is tested first because the cast holds for
 * focus events alone.
 */
#include "widgets/FocusEntry.h"

#include <QFocusEvent>

namespace tendrilo {

bool entersAnew(const QEvent& event) {
    if (event.type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace tendrilo
