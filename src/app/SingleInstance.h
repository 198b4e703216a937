#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace tendrilo {

// One window per user and database file. The first start holds a lock file and listens on a
// local socket beside it, both in the user's runtime folder (private to the user, and working
// with no session bus); a later start over the same file finds the lock held, asks the first
// to bring its window forward and ends. Another database file is another program as far as
// the user can see, so it gets a window of its own. The socket is a plain Unix socket: Qt's
// network module would load a Kerberos library chain into every start for one line of text.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& databasePath, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        First,       // this process runs the window
        Forwarded,   // another does; it was asked to show its window unless `quietly`
        Unreachable, // another holds the lock but did not answer
    };
    Q_ENUM(Claim)
    // Becomes the one window over the file, or hands over to the one that is. `quietly` (a
    // start hidden in the tray) leaves the running window as it is. `launchToken` is the
    // desktop's token for this start (see bringToUser()), handed over with the request.
    Claim claim(bool quietly, const QString& launchToken = QString());

    // How long a caller may take to send its request, and how many may wait at once.
    static constexpr int CallerPatienceMs = 1000;
    static constexpr std::size_t MaxWaitingCallers = 16;

    // The socket's file name, for tests.
    QString socketPath() const { return m_socketPath; }

signals:
    // A later start asked for the window, with the desktop's token for that start (empty:
    // none).
    void showRequested(const QString& launchToken);

private:
    // A later start connected, its request not yet read whole (it ends where the caller
    // closes its end).
    struct Caller : QObject {
        int socket = -1;
        QByteArray received;
        std::unique_ptr<QSocketNotifier> notifier;
        QTimer patience;
    };

    bool takeLeftOverLock();
    bool listen();
    void answerRequests();
    void read(Caller* caller);
    void drop(Caller* caller);

    QString m_socketPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::unique_ptr<Caller>> m_callers;
};

} // namespace tendrilo
