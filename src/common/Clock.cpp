/*
 * Answers now() from the system clock, in local time.
 */
#include "common/Clock.h"

namespace tendrilo {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

} // namespace tendrilo
