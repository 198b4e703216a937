/*
 * Connects to logind's sleep signal the first time the alarm is armed, and has the alarm update
 * itself when the machine wakes.
 */
#include "alarm/ResumeWatcher.h"

#include "alarm/AlarmClock.h"
#include "common/Log.h"

#include <QDBusConnection>

namespace tendrilo {

ResumeWatcher::ResumeWatcher(AlarmClock& alarm)
    : QObject(&alarm)
    , m_alarm(alarm) {
    connect(&alarm, &AlarmClock::armedChanged, this, &ResumeWatcher::listen);
    // The alarm may have been armed before this object existed, with its signal already gone.
    listen(alarm.isArmed());
}

void ResumeWatcher::listen(bool armed) {
    if (!armed || m_listening)
        return;
    // Set before the outcome is known: one attempt is made, and arming again cannot connect the
    // slot twice.
    m_listening = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() ||
        !bus.connect(QStringLiteral("org.freedesktop.login1"),
                     QStringLiteral("/org/freedesktop/login1"),
                     QStringLiteral("org.freedesktop.login1.Manager"),
                     QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool))))
        qCInfo(lcTendrilo) << "no word of suspends from the system bus; the alarm looks at the"
                              " clock every minute";
}

void ResumeWatcher::prepareForSleep(bool sleeping) {
    if (!sleeping)
        m_alarm.update();
}

} // namespace tendrilo
