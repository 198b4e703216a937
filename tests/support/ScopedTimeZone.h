#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <time.h>

namespace tendrilo::test {

// Switches the process's local time zone for the life of the object and restores the one
// the test started in.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QByteArray& zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool m_hadZone;
    QByteArray m_previous;
};

} // namespace tendrilo::test
