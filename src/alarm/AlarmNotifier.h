#pragma once

#include <QString>
#include <QStringList>

namespace tendrilo {

// Shows the alarm's message, with a line per ripening below it, and returns once it has been
// dismissed. Events, timer ticks included, keep being handled meanwhile.
class AlarmNotifier {
public:
    enum class Answer { Closed, Snoozed };

    virtual ~AlarmNotifier() = default;
    virtual Answer showAlarm(const QString& text, const QStringList& rows) = 0;
    // While the message is shown: its ripening lines are now `rows`.
    virtual void updateRows(const QStringList& rows) = 0;
};

} // namespace tendrilo
