#pragma once

#include <QObject>

namespace tendrilo {

class AlarmClock;

// Tells the alarm at once when the machine wakes from a suspend, where logind says so on the
// system bus (PrepareForSleep(false)); elsewhere the alarm's once-a-minute look at the clock
// catches it. The bus is asked only once the alarm is on.
class ResumeWatcher final : public QObject {
    Q_OBJECT

public:
    explicit ResumeWatcher(AlarmClock& alarm);

private slots:
    void listen(bool armed);
    void prepareForSleep(bool sleeping);

private:
    AlarmClock& m_alarm;
    bool m_listening = false;
};

} // namespace tendrilo
