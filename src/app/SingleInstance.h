#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tendrilo {

// One window per user and database file. The first start holds a lock file and listens on a
// local socket beside it, both in the user's runtime folder (private to the user, and working
// with no session bus); a later start over the same file finds the lock held, asks the first
// to bring its window forward and ends. Another database file is another program as far as
// the user can see, so it gets a window of its own.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& databasePath, QObject* parent = nullptr);

    enum class Claim {
        First,       // this process runs the window
        Forwarded,   // another does; it was asked to show its window unless `quietly`
        Unreachable, // another holds the lock but did not answer
    };
    Q_ENUM(Claim)
    // Becomes the one window over the file, or hands over to the one that is. `quietly` (a
    // start hidden in the tray) leaves the running window as it is.
    Claim claim(bool quietly);

    // The socket's file name, for tests.
    QString socketPath() const { return m_socketPath; }

signals:
    // A later start asked for the window.
    void showRequested();

private:
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};

} // namespace tendrilo
