#pragma once

#include "store/Database.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace tendrilo {

// Tells a window that another program (the command line, a second copy) has committed a change
// to the database while the window is on screen: from each Show of `shown` to its Hide, it asks
// SQLite once a second whether another connection has committed (data_version). What the
// program writes through its own connection is never reported; each window shows its own
// changes. A Show that the program made (not the desktop restoring a minimised window) starts
// afresh, as the window then reads everything anyway.
class ChangeWatcher final : public QObject {
    Q_OBJECT

public:
    ChangeWatcher(Database& database, QObject& shown);

    // Asks at once, before the window acts on a row it shows.
    void check();
    // Takes the database as it is now for seen: the window has shown what its own worker
    // thread, through a connection of its own, just committed.
    void acknowledge();
    // While held, asks nothing: the window's worker thread is writing a long list, and once
    // SQLite has to write part of it to the file before the end, every read waits for it.
    void hold(bool held) { m_held = held; }

signals:
    void changedElsewhere();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<qint64> dataVersion() const;

    Database& m_database;
    QTimer m_timer;
    std::optional<qint64> m_seen;
    bool m_held = false;
};

} // namespace tendrilo
