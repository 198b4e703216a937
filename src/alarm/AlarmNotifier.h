#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tendrilo {

// Shows the alarm's message, with a line per ripening below it, until the user dismisses it.
// Showing returns at once: the alarm goes on counting and gathering rows meanwhile.
class AlarmNotifier {
public:
    enum class Answer { Closed, Snoozed };
    using Answered = std::function<void(Answer)>;

    virtual ~AlarmNotifier() = default;
    // `answered` runs once, when the user closes or snoozes the message; never after the
    // notifier is gone.
    virtual void showAlarm(const QString& text, const QStringList& rows, Answered answered) = 0;
    // While the message is shown: its ripening lines are now `rows`.
    virtual void updateRows(const QStringList& rows) = 0;
    // Answers the message shown as the user would (from the tray's menu): it goes, and
    // `answered` runs.
    virtual void answer(Answer answer) = 0;
};

} // namespace tendrilo
