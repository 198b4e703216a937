/*
 * Compares SQLite's data_version, read through the program's own connection, with the last value
 * kept in m_seen, on a one-second timer that runs from the watched object's Show to its Hide.
 */
#include "store/ChangeWatcher.h"

#include <QEvent>

namespace tendrilo {

ChangeWatcher::ChangeWatcher(Database& database, QObject& shown)
    : QObject(&shown)
    , m_database(database) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &ChangeWatcher::check);
    shown.installEventFilter(this);
}

bool ChangeWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // A spontaneous Show keeps a known m_seen, so the next check still reports what was
        // committed while the window was minimised.
        if (!event->spontaneous() || !m_seen)
            m_seen = dataVersion();
        m_timer.start();
    } else if (event->type() == QEvent::Hide) {
        m_timer.stop();
    }
    return QObject::eventFilter(watched, event);
}

void ChangeWatcher::check() {
    if (m_held)
        return;
    const std::optional<qint64> version = dataVersion();
    if (!version || version == m_seen)
        return;
    // m_seen is empty after a failed reading at Show or in acknowledge; the first version read
    // then only becomes the baseline.
    const bool known = m_seen.has_value();
    m_seen = version;
    if (known)
        emit changedElsewhere();
}

void ChangeWatcher::acknowledge() {
    m_seen = dataVersion();
}

// A database that cannot be read now shows no change; the window's next operation tells why.
std::optional<qint64> ChangeWatcher::dataVersion() const {
    try {
        return m_database
            .rows(QStringLiteral("PRAGMA data_version"),
                  [](const QSqlQuery& row) { return row.value(0).toLongLong(); })
            .at(0);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace tendrilo
