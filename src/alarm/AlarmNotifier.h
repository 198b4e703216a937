#pragma once

#include <QString>

namespace tendrilo {

// Shows the alarm's message to the user and returns once it has been dismissed. Events,
// timer ticks included, keep being handled meanwhile.
class AlarmNotifier {
public:
    virtual ~AlarmNotifier() = default;
    virtual void showAlarm(const QString& text) = 0;
};

} // namespace tendrilo
